#!/usr/bin/env python3
"""Writes the wall pictures (assets/levels/<name>.png) and the level manifest (levels.json).

Every picture is an ASCII grid, top row first, one character per pixel: '.' is transparent,
every other character is looked up in the picture's palette. Opaque pixels are written with
alpha 255, transparent ones as (0, 0, 0, 0); the wall builder turns each pixel with alpha above
0.5 into one brick of the pixel's colour.

    python3 tools/levels/make_levels.py                 # write pictures + manifest, run checks
    python3 tools/levels/make_levels.py --sheet out.png # also write an enlarged contact sheet
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngio  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "levels")

MIN_SIZE, MAX_SIZE = 12, 32

# Colours are (r, g, b). Most pictures share this dark outline colour.
INK = (38, 28, 44)

PICTURES = {}


def picture(name, palette, grid, symmetric=False):
    """Registers one picture. symmetric: the silhouette must mirror left to right."""
    PICTURES[name] = {"palette": palette, "grid": grid, "symmetric": symmetric}


# ---------------------------------------------------------------------------------------------
# The pictures
# ---------------------------------------------------------------------------------------------

# Heart: a red heart with a pink shine, 12x12.
picture("heart", {"K": INK, "R": (222, 40, 60), "D": (160, 20, 48), "P": (255, 150, 170)}, [
    ".KKK....KKK.",
    "KRRRK..KRRRK",
    "KRPPRKKRRRRK",
    "KRPRRRRRRRRK",
    "KRRRRRRRRRRK",
    "KRRRRRRRRRRK",
    "KRRRRRRRRRDK",
    ".KRRRRRRRDK.",
    "..KRRRRRDK..",
    "...KRRRDK...",
    "....KRDK....",
    ".....KK.....",
], symmetric=True)

# Smiley: a round yellow face with eyes, rosy cheeks and a wide smile, 14x14.
picture("smiley", {"K": INK, "Y": (255, 214, 40), "O": (240, 160, 20), "P": (255, 130, 120)}, [
    "....KKKKKK....",
    "..KKYYYYYYKK..",
    ".KYYYYYYYYYYK.",
    ".KYYYYYYYYYYK.",
    "KYYYKYYYYKYYYK",
    "KYYYKYYYYKYYYK",
    "KYYYKYYYYKYYYK",
    "KYPPYYYYYYPPYK",
    "KYYYYYYYYYYYYK",
    "KYYKYYYYYYKYYK",
    ".KYYKKKKKKYYK.",
    ".KOYYYYYYYYOK.",
    "..KKOOOOOOKK..",
    "....KKKKKK....",
], symmetric=True)

# Star: a five-pointed gold star, 15x15.
picture("star", {"K": INK, "Y": (255, 210, 40), "O": (235, 145, 20), "W": (255, 246, 180)}, [
    ".......K.......",
    "......KYK......",
    "......KWK......",
    ".....KYWYK.....",
    ".....KYYYK.....",
    "KKKKKKYYYOKKKKK",
    "KYWWYYYYYYYYOOK",
    ".KYYYYYYYYYYOK.",
    "..KYYYYYYYYOK..",
    "...KYYYYYYOK...",
    "...KYYYYYYOK...",
    "..KYYYYYYYYOK..",
    "..KYYYKKKYYOK..",
    ".KYYKK...KKYOK.",
    ".KKK.......KKK.",
], symmetric=True)

# Mushroom: a red cap with white spots on a cream stem, 16x16.
picture("mushroom", {"K": INK, "R": (214, 40, 40), "W": (255, 255, 255), "S": (250, 232, 200),
                     "T": (214, 184, 150)}, [
    ".....KKKKKK.....",
    "...KKRRWWRRKK...",
    "..KRRRWWWWRRRK..",
    ".KWWRRWWWWRRWWK.",
    ".KWWWRRWWRRWWWK.",
    "KRWWWRRRRRRWWWRK",
    "KRRWRRRRRRRRWRRK",
    "KRRRRRRWWRRRRRRK",
    "KRRRRRWWWWRRRRRK",
    "KKRRRRRWWRRRRRKK",
    ".KKKKKKKKKKKKKK.",
    "....KSSSSSTK....",
    "....KSSSSSTK....",
    "....KSSSSSTK....",
    "....KSSSSSTK....",
    ".....KKKKKK.....",
], symmetric=True)

# Apple: a red apple with a brown stem and a green leaf, 16x16.
picture("apple", {"K": INK, "R": (220, 40, 40), "D": (160, 24, 36), "P": (255, 150, 140),
                  "B": (120, 72, 36), "G": (80, 180, 60)}, [
    ".......K..KKK...",
    "......KBKKGGGK..",
    ".....KKBKGGKK...",
    "...KKRKBKKRKK...",
    "..KRRPPRRRRRRK..",
    ".KRPPRRRRRRRRRK.",
    ".KRPRRRRRRRRRRK.",
    "KRRPRRRRRRRRRRRK",
    "KRRRRRRRRRRRRRRK",
    "KRRRRRRRRRRRRRDK",
    "KRRRRRRRRRRRRRDK",
    ".KRRRRRRRRRRRDK.",
    ".KRRRRRRRRRRDDK.",
    "..KRRRRRRRRDDK..",
    "...KKRRKKRDKK...",
    ".....KK..KK.....",
])

# Ghost: a friendly white ghost with big eyes, rosy cheeks and a wavy hem, 16x16.
picture("ghost", {"K": (40, 40, 80), "W": (250, 250, 255), "L": (190, 200, 235), "B": (60, 110, 230),
                  "P": (255, 160, 190)}, [
    ".....KKKKKK.....",
    "...KKWWWWWWKK...",
    "..KWWWWWWWWWWK..",
    ".KWWWWWWWWWWWLK.",
    ".KWWKKWWWWKKWLK.",
    "KWWWKBWWWWKBWWLK",
    "KWWWKBWWWWKBWWLK",
    "KWWWWWWWWWWWWWLK",
    "KWPPWWWKKWWPPWLK",
    "KWWWWWWKKWWWWWLK",
    "KWWWWWWWWWWWWWLK",
    "KWWWWWWWWWWWWWLK",
    "KWWWWWWWWWWWWWLK",
    "KWWWWWWWWWWWWWLK",
    "KWWWWKWWWWKWWWLK",
    ".KKKK.KKKK.KKKK.",
], symmetric=True)

# Cherry: two red cherries hanging from forked stems, with a leaf, 16x16.
picture("cherry", {"K": INK, "R": (220, 30, 50), "D": (150, 16, 40), "P": (255, 150, 160),
                   "S": (90, 110, 40), "G": (90, 190, 60)}, [
    "..........KKKKK.",
    "........SKGGGGGK",
    ".......SSSKKGGGK",
    "......SS.SS.KKK.",
    ".....SS...SS....",
    "....SS.....S....",
    "...SS.....KKKK..",
    "...S.....KRRRRK.",
    "..KKKK..KRPRRRRK",
    ".KRRRRK.KRPRRRRK",
    "KRPRRRRKKRRRRRRK",
    "KRPRRRRKKRRRRRDK",
    "KRRRRRRK.KRRRDK.",
    "KRRRRRDK..KKKK..",
    ".KRRRDK.........",
    "..KKKK..........",
])

# Diamond: a cut blue gem, flat top, pointed bottom, 18x13.
picture("diamond", {"K": (20, 40, 100), "W": (255, 255, 255), "L": (170, 235, 255), "C": (70, 195, 240),
                    "B": (30, 110, 210)}, [
    "....KKKKKKKKKK....",
    "...KLLWWWWWWCCK...",
    "..KLLLWWWWWWCCCK..",
    ".KLLLLWWWWWWCCCCK.",
    "KBBBBBBBBBBBBBBBBK",
    ".KLLLLLCCCCBBBBBK.",
    "..KLLLLCCCCBBBBK..",
    "...KLLLCCCCBBBK...",
    "....KLLCCCCBBK....",
    ".....KLCCCCBK.....",
    "......KLCCBK......",
    ".......KCCK.......",
    "........KK........",
], symmetric=True)

# Key: an old gold key lying on its side, ring on the left, teeth hanging down, 24x12.
picture("key", {"K": (70, 40, 10), "Y": (250, 200, 50), "O": (210, 140, 30), "W": (255, 244, 190)}, [
    "..KKKKKK................",
    ".KYYYYYYK...............",
    "KYWWYYYYYK..............",
    "KYWKKKKYYK..............",
    "KYYK..KYYKKKKKKKKKKKKKK.",
    "KYYK..KYYYYYYYYYYYYYYYYK",
    "KYYK..KYYOOOOOOOOOOOOOOK",
    "KYYK..KYOKKKKKKOOKKKOOOK",
    "KYYKKKKYOK....KOOK.KOOOK",
    "KYYYYYYYOK....KOOK.KKKKK",
    ".KYYYYOOK.....KOOK......",
    "..KKKKKK......KKKK......",
])

# Cup: a gold trophy cup with two handles on a short stem and a square base, 22x20.
picture("cup", {"K": (70, 40, 10), "Y": (255, 205, 50), "O": (215, 135, 30), "W": (255, 245, 200)}, [
    ".....KKKKKKKKKKKK.....",
    "..KKKYWYYYYYYYYOOKKK..",
    ".KYYYYWYYYYYYYYOOOOOK.",
    "KYKKKYWYYYYYYYYOOKKKOK",
    "KYK.KYWYYYYYYYYOOK.KOK",
    "KYK.KYWYYYYYYYYOOK.KOK",
    "KYKKKYWYYYYYYYYOOKKKOK",
    ".KYYYKYWYYYYYYOOKOOOK.",
    "..KKK.KYWYYYYOOK.KKK..",
    ".......KYWYYOOK.......",
    "........KYYOOK........",
    ".........KOOK.........",
    ".........KOOK.........",
    "........KYYOOK........",
    "......KKYYYYOOKK......",
    ".....KYYYYYYYYOOK.....",
    ".....KYYYYYYYYOOK.....",
    ".....KYYYYYYYYOOK.....",
    ".....KYYYYYYYYOOK.....",
    "......KKKKKKKKKK......",
], symmetric=True)

# Fish: an orange fish with white bands swimming left, 24x14.
picture("fish", {"K": INK, "O": (255, 130, 30), "W": (255, 255, 255), "D": (220, 80, 20)}, [
    ".......KKKKK............",
    "......KDDDDDKK..........",
    "....KKKKKKKKKKKK....KKK.",
    "...KOOWWOOOOWWOOK..KDDK.",
    "..KOOOWWOOOOWWOOOKKDDDK.",
    ".KOWKOWWOOOOWWOOOOKDDDK.",
    "KOOKKOWWOOOOWWOOOOODDK..",
    "KOOOOOWWOOOOWWOOOOODDK..",
    ".KOOOOWWOOOOWWOOOOKDDDK.",
    "..KOOOWWOOOOWWOOOKKDDDK.",
    "...KOOWWOOOOWWOOK..KDDK.",
    "....KKKKKKKDDKKK....KKK.",
    "..........KDDK..........",
    "...........KK...........",
])

# Flower: a pink eight-petal flower with a yellow heart on a green stem with two leaves, 20x26.
picture("flower", {"K": INK, "P": (255, 120, 170), "Y": (255, 214, 40), "O": (240, 150, 20),
                   "G": (70, 170, 60)}, [
    "........KKKK........",
    ".......KPPPPK.......",
    "...KK..KPPPPK..KK...",
    "..KPPK.KPPPPK.KPPK..",
    "..KPPPKKPPPPKKPPPK..",
    "...KPPPKKPPKKPPPK...",
    "..KKKPPKYYYYKPPKKK..",
    ".KPPPKKYYYYYYKKPPPK.",
    ".KPPPPKYYOYYYKPPPPK.",
    ".KPPPPKYYYYOYKPPPPK.",
    ".KPPPKKYYYYYYKKPPPK.",
    "..KKKPPKYYYYKPPKKK..",
    "...KPPPKKPPKKPPPK...",
    "..KPPPKKPPPPKKPPPK..",
    "..KPPK.KPPPPK.KPPK..",
    "...KK..KPPPPK..KK...",
    ".......KPPPPK.......",
    "........KGGK........",
    "........KGGK...KKK..",
    "..KKK...KGGK.KKGGGK.",
    ".KGGGKK.KGGKKGGGGK..",
    "..KGGGGKKGGKGGGGK...",
    "...KKGGGGGGGGKKK....",
    ".....KKKKGGKKK......",
    "........KGGK........",
    "........KKKK........",
])

# Cat: an orange tabby cat's face with pointed ears, green eyes and a white muzzle, 24x22.
picture("cat", {"K": INK, "O": (245, 150, 50), "D": (200, 95, 30), "P": (255, 150, 170),
                "W": (255, 245, 230), "G": (120, 200, 60)}, [
    "..K..................K..",
    ".KOK................KOK.",
    ".KOOK..............KOOK.",
    ".KOPOK............KOPOK.",
    ".KOPPOK..KKKKKK..KOPPOK.",
    "..KOPPOKKODOODOKKOPPOK..",
    "..KOPPOOOODOODOOOOPPOK..",
    "..KOOOOOOOODDOOOOOOOOK..",
    "..KOOOOOOOOOOOOOOOOOOK..",
    ".KOOOOOOOOOOOOOOOOOOOOK.",
    ".KOOOOOGKGOOOOGKGOOOOOK.",
    "KDOOOOOGKGOOOOGKGOOOOODK",
    "KDDOOOOGKGOOOOGKGOOOODDK",
    "KOOOOOOOOOOOOOOOOOOOOOOK",
    ".KOOOOOOOWWPPWWOOOOOOOK.",
    ".KDDDDOOWWWKKWWWOODDDDK.",
    ".KOOOOOWWWKWWKWWWOOOOOK.",
    "..KDDDDWWWWWWWWWWDDDDK..",
    "...KOOOWWWWWWWWWWOOOK...",
    "....KOOOWWWWWWWWOOOK....",
    ".....KKKOOOOOOOOKKK.....",
    "........KKKKKKKK........",
], symmetric=True)

# House: a cottage with a red tiled roof, a chimney, two windows and a door, 24x24.
picture("house", {"K": INK, "R": (210, 60, 50), "D": (150, 36, 36), "W": (250, 230, 190),
                  "L": (120, 200, 250), "B": (130, 80, 40)}, [
    "...............KKKKK....",
    "...........KK..KBBBK....",
    "..........KRRK.KBBBK....",
    ".........KRRRRKKBBBK....",
    "........KDDDDDDKBBBK....",
    ".......KRRRRRRRKBBBK....",
    "......KRRRRRRRRKBBBK....",
    ".....KDDDDDDDDDDDDK.....",
    "....KRRRRRRRRRRRRRRK....",
    "...KRRRRRRRRRRRRRRRRK...",
    "..KDDDDDDDDDDDDDDDDDDK..",
    ".KRRRRRRRRRRRRRRRRRRRRK.",
    "KKKKKKKKKKKKKKKKKKKKKKKK",
    ".KWWWWWWWWWWWWWWWWWWWWK.",
    ".KWKKKKKWWWWWWWWKKKKKWK.",
    ".KWKWLLKWKKKKKKWKWLLKWK.",
    ".KWKLLLKWKBBBBKWKLLLKWK.",
    ".KWKLLLKWKBBBBKWKLLLKWK.",
    ".KWKKKKKWKBBBBKWKKKKKWK.",
    ".KWWWWWWWKBBKBKWWWWWWWK.",
    ".KWWWWWWWKBBBBKWWWWWWWK.",
    ".KWWWWWWWKBBBBKWWWWWWWK.",
    ".KWWWWWWWKBBBBKWWWWWWWK.",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
])

# Crown: a gold crown with three pointed tips topped by red balls and jewels on its band, 26x18.
picture("crown", {"K": (70, 40, 10), "Y": (255, 205, 50), "O": (220, 140, 30), "R": (220, 30, 50),
                  "B": (40, 110, 230), "W": (255, 245, 200)}, [
    "............KK............",
    "..KKK......KWRK......KKK..",
    ".KWRRK.....KRRK.....KWRRK.",
    ".KRRRK......KK......KRRRK.",
    "..KKK......KYYK......KKK..",
    "..KYK.....KYYYOK.....KYK..",
    ".KYYOK...KYYYYOOK...KYYOK.",
    ".KYYYOK.KYYYYYYOOK.KYYYOK.",
    ".KYYYYOKYYYYYYYYOOKYYYYOK.",
    ".KYYYYYYYYYYYYYYYYYYYYYOK.",
    ".KYYYYYYYYYYYYYYYYYYYYYOK.",
    ".KYYYYYYYYYYYYYYYYYYYYYOK.",
    ".KKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KYYYYYYYYYYYYYYYYYYYYYOK.",
    ".KYYYYBBYYYYRRYYYYBBYYYOK.",
    ".KYYYYBBYYYYRRYYYYBBYYYOK.",
    ".KOOOOOOOOOOOOOOOOOOOOOOK.",
    "..KKKKKKKKKKKKKKKKKKKKKK..",
], symmetric=True)

# Tree: a round leafy green tree on a brown trunk, 24x28.
picture("tree", {"K": (30, 40, 20), "G": (70, 170, 60), "L": (130, 215, 90), "D": (40, 120, 50),
                 "B": (130, 80, 40)}, [
    ".........KKKKKK.........",
    "........KGGGGGDK........",
    ".......KGGLGGGGDK.......",
    "......KGLLLLLGGGDK......",
    "......KGLLLLLGGGDK......",
    "....KKGGLLLLLGGGGGKK....",
    "...KGGGGLLLLLGGGGGGGK...",
    "..KGLLGGGGLGGGGLLGGGGK..",
    ".KGLLLLGGGGGGGLLLLGGGDK.",
    ".KGLLLLGGGGGGGLLLLGGGDK.",
    "KGGLLLLGGGGGGGLLLLGGGDDK",
    "KGGGLLGGGGGGGGGLLGGGGDDK",
    ".KGGGGGGGGGGGGGGGGGGDDK.",
    ".KGGGGGGGGGGGGGGGGGDDDK.",
    "..KGGGGGGGGGGGGGGGGDDK..",
    "...KGGGGGGGGGGGGGGDDK...",
    "...KGGGGGGGGGGGGGGDDK...",
    "...KGGGGGGDGGGGGGDDDK...",
    "....KDGGDDDDDGGDDDDK....",
    ".....KDDDDDBBDDDDDK.....",
    "......KKKKBBBBKKKK......",
    ".........KBBBBK.........",
    ".........KBBBBK.........",
    ".........KBBBBK.........",
    ".........KBBBBK.........",
    "........KBBBBBBK........",
    "........KBBBBBBK........",
    ".........KKKKKK.........",
], symmetric=True)

# Boat: a sailboat with two white sails, a mast with a red pennant and a wooden hull, 24x23.
picture("boat", {"K": INK, "B": (160, 90, 40), "D": (110, 60, 30), "M": (120, 80, 50),
                 "W": (255, 255, 255), "R": (220, 40, 50)}, [
    "...........KKKKK........",
    "..........KMMRRRK.......",
    "..........KMMRRK........",
    "..........KMMKK.........",
    "..........KMMWK.........",
    "..........KMMWWK........",
    ".........KWMMWWWK.......",
    "........KWWMMWWWWK......",
    "........KWWMMWWWWK......",
    ".......KWWWMMWWWWWK.....",
    "......KWWWWMMWWWWWWK....",
    ".....KWWWWWMMWWWWWWWK...",
    ".....KWWWWWMMWWWWWWWK...",
    "....KWWWWWWMMWWWWWWWWK..",
    "...KWWWWWWWMMWWWWWWWWWK.",
    "....KKKKKKKMMKKKKKKKKK..",
    ".KKKKKKKKKKMMKKKKKKKKKK.",
    "KBBBBBBBBBBBBBBBBBBBBBBK",
    ".KBBBBBBBBBBBBBBBBBBBBK.",
    "..KBBBBBBBBBBBBBBBBBBK..",
    "...KKBBBBBBBBBBBBBBKK...",
    ".....KDDDDDDDDDDDDK.....",
    "......KKKKKKKKKKKK......",
])

# Umbrella: an open red and white umbrella with a hooked handle, 28x29.
picture("umbrella", {"K": INK, "R": (225, 40, 60), "W": (255, 255, 255), "S": (110, 70, 40)}, [
    ".............KK.............",
    ".........KKKKSSKKKK.........",
    ".......KKRRWWRRWWRRKK.......",
    "......KRRRWWRRRRWWRRRK......",
    ".....KRRRWWWRRRRWWWRRRK.....",
    "....KRRRWWWWRRRRWWWWRRRK....",
    "...KRRRRWWWWRRRRWWWWRRRRK...",
    "..KRRRRWWWWRRRRRRWWWWRRRRK..",
    ".KRRRRRWWWWRRRRRRWWWWRRRRRK.",
    ".KRRRRWWWWWRRRRRRWWWWWRRRRK.",
    ".KRRRRWWWWWRRRRRRWWWWWRRRRK.",
    "KRRRRRWWWWWRRRRRRWWWWWRRRRRK",
    "KRRRRRWWWWWRRRRRRWWWWWRRRRRK",
    "KRRKKRWKKKWRKSSKRWKKKWRKKRRK",
    ".KK..KK...KKKSSKKK...KK..KK.",
    "............KSSK............",
    "............KSSK............",
    "............KSSK............",
    "............KSSK............",
    "............KSSK............",
    "............KSSK............",
    "............KSSK............",
    "............KSSK............",
    "............KSSK............",
    "........KK..KSSK............",
    ".......KSSKKSSSK............",
    ".......KSSSSSSK.............",
    "........KSSSSK..............",
    ".........KKKK...............",
])

# Duck: a yellow rubber duck seen from the side, facing left, 28x22.
picture("duck", {"K": INK, "Y": (255, 220, 40), "D": (235, 170, 20), "O": (255, 120, 20),
                 "R": (200, 70, 10), "W": (255, 255, 255)}, [
    "........KKKKK...............",
    ".......KYYYYYK..............",
    "......KYYYYYYYK.............",
    ".....KYYYYYYYYYK............",
    "....KYYYYKWYYYYYK...........",
    "....KYYYYKKYYYYYK...........",
    "...KKYYYYYYYYYYYK...........",
    "..KOOOOOYYYYYYYYK........KK.",
    ".KOOOOOOYYYYYYYYKKKKK...KYYK",
    "..KRRRRYYYYYYYYYYYYYYKKKYYYK",
    "...KKKKYYYYYYYYYYYYYYYYYYYYK",
    ".....KYYYYYYYYYYYYYYYYYYYYYK",
    "....KYYYYYYYYDDDDDDDDDYYYYYK",
    "....KYYYYYYYDDDDDDDDDDDYYYYK",
    "...KYYYYYYYYDDDDDDDDDDDYYYYK",
    "...KYYYYYYYYYDDDDDDDDDYYYYYK",
    "....KYYYYYYYYYDDDDDDDYYYYYK.",
    "....KYYYYYYYYYYYYYYYYYYYYYK.",
    ".....KYYYYYYYYYYYYYYYYYYYK..",
    "......KKDDDDDDDDDDDDDDDKK...",
    "........KKDDDDDDDDDDDKK.....",
    "..........KKKKKKKKKKK.......",
])

# Rocket: a white rocket with a red nose and fins, a round window and an orange flame, 20x31.
picture("rocket", {"K": INK, "R": (220, 40, 50), "W": (245, 245, 250), "B": (70, 150, 240),
                   "O": (255, 140, 20), "Y": (255, 230, 60)}, [
    ".........KK.........",
    "........KRRK........",
    ".......KRRRRK.......",
    ".......KRRRRK.......",
    "......KRRRRRRK......",
    "......KRRRRRRK......",
    ".....KRRRRRRRRK.....",
    "....KKKKKKKKKKKK....",
    "....KWWWWWWWWWWK....",
    "....KWWWKKKKWWWK....",
    "....KWWKWBBBKWWK....",
    "....KWWKBBBBKWWK....",
    "....KWWKBBBBKWWK....",
    "....KWWKBBBBKWWK....",
    "....KWWWKKKKWWWK....",
    "....KWWWWWWWWWWK....",
    "....KWWWWWWWWWWK....",
    "...KKWWWWWWWWWWKK...",
    "..KRKWWWWWWWWWWKRK..",
    ".KRRKWWWWWWWWWWKRRK.",
    "KRRRKWWWWWWWWWWKRRRK",
    "KRRRKWWWWWWWWWWKRRRK",
    "KRRRKRRRRRRRRRRKRRRK",
    "KRRKKKKKKKKKKKKKKRRK",
    "KKK...KRRRRRRK...KKK",
    "......KOOOOOOK......",
    "......KOYYYYOK......",
    ".......KOYYOK.......",
    ".......KOYYOK.......",
    "........KOOK........",
    ".........KK.........",
], symmetric=True)

# Butterfly: a purple and orange butterfly with spotted wings and antennae, 32x24.
picture("butterfly", {"K": INK, "P": (160, 80, 220), "O": (255, 160, 40), "W": (255, 255, 255),
                      "B": (90, 60, 50)}, [
    "...........KK......KK...........",
    "............KK....KK............",
    "...KKKKK.....KK..KK.....KKKKK...",
    ".KKPPPPPKK....KKKK....KKPPPPPKK.",
    "KPPPPPPPPPK...KBBK...KPPPPPPPPPK",
    "KPPWWWOOPPPK..KBBK..KPPPOOWWWPPK",
    "KPPWWWOOOOPPK.KBBK.KPPOOOOWWWPPK",
    "KPOWWOOOOOOPPKKBBKKPPOOOOOOWWOPK",
    "KPOOOOOOOOOPPKKBBKKPPOOOOOOOOOPK",
    "KPPOOOOOOOOOPPKBBKPPOOOOOOOOOPPK",
    "KPPOOOOOOOOOPPKBBKPPOOOOOOOOOPPK",
    "KPPPOOOOOOOPPPKBBKPPPOOOOOOOPPPK",
    ".KPPPOOOOOOPPPKBBKPPPOOOOOOPPPK.",
    "..KPPPPPPPPPPKKBBKKPPPPPPPPPPK..",
    "...KKPPPPPPPK.KBBK.KPPPPPPPKK...",
    ".....KPPPPPPPKKBBKKPPPPPPPK.....",
    ".....KPPOOOOPPKBBKPPOOOOPPK.....",
    "....KPPOOOOOPPKBBKPPOOOOOPPK....",
    "....KPPOWWOOOPKBBKPOOOWWOPPK....",
    "....KPPOWWOOPPKBBKPPOOWWOPPK....",
    "....KPPOOOOPPPKBBKPPPOOOOPPK....",
    ".....KPPPPPPPKKBBKKPPPPPPPK.....",
    "......KPPPPPK.KBBK.KPPPPPK......",
    ".......KKKKK...KK...KKKKK.......",
], symmetric=True)

# Sun: a round yellow sun with eight orange rays, 30x30.
picture("sun", {"K": (110, 50, 10), "Y": (255, 220, 50), "D": (250, 170, 30), "W": (255, 250, 200),
                "O": (255, 130, 20)}, [
    "..............KK..............",
    ".............KOOK.............",
    "....K........KOOK........K....",
    "...KOK.......KOOK.......KOK...",
    "..KOOOK.....KOOOOK.....KOOOK..",
    "...KOOOKK...KOOOOK...KKOOOK...",
    "....KOOOOK.KKKKKKKK.KOOOOK....",
    ".....KOOOOKYYYYYYYDKOOOOK.....",
    ".....KOOOKYYYYYYYYYDKOOOK.....",
    "......KOKYYYYYYYYYYYDKOK......",
    ".......KYYWWWYYYYYYYYDK.......",
    "......KYYYWWWYYYYYYYYDDK......",
    "....KKKYYYWWWYYYYYYYYDDKKK....",
    ".KKKOOKYYYYYYYYYYYYYYDDKOOKKK.",
    "KOOOOOKYYYYYYYYYYYYYYDDKOOOOOK",
    "KOOOOOKYYYYYYYYYYYYYYDDKOOOOOK",
    ".KKKOOKYYYYYYYYYYYYYYDDKOOKKK.",
    "....KKKYYYYYYYYYYYYYDDDKKK....",
    "......KDYYYYYYYYYYYYDDDK......",
    ".......KDYYYYYYYYYYDDDK.......",
    "......KOKDYYYYYYYDDDDKOK......",
    ".....KOOOKDDDDDDDDDDKOOOK.....",
    ".....KOOOOKDDDDDDDDKOOOOK.....",
    "....KOOOOK.KKKKKKKK.KOOOOK....",
    "...KOOOKK...KOOOOK...KKOOOK...",
    "..KOOOK.....KOOOOK.....KOOOK..",
    "...KOK.......KOOK.......KOK...",
    "....K........KOOK........K....",
    ".............KOOK.............",
    "..............KK..............",
], symmetric=True)


# ---------------------------------------------------------------------------------------------
# Play order: (picture, title, bot plays, percent of bricks to bring down, basket x)
# From the flower on, the walls grow faster than a duel should last: the percent falls so that no
# level asks for much more than 280 bricks, less on the tall pictures whose top rows few throws
# reach; the bot's rising aim keeps them harder. The solo levels and the first bot walls ask for
# most of the wall (85 to 95 %): once the autopilot aimed from where it throws, at the drag it
# means, 35 % of the heart and the smiley fell in 10 and 16 s (median) and 60 to 72 % of the first
# bot walls in 20 to 30 s; at these shares every level's median lies between 30 and 54 s and its
# 90th percentile under 70 s (tools/balance --progression, 100 seeds). The crown and the boat ask for
# a little less (68, 72): a spending player won them 75 % of the time.
# ---------------------------------------------------------------------------------------------
LEVELS = [
    ("heart", "Heart", False, 95, 0),
    ("smiley", "Smiley", False, 85, 1),
    ("star", "Star", True, 95, -1),
    ("mushroom", "Mushroom", True, 80, 2),
    ("apple", "Apple", True, 83, -2),
    ("ghost", "Ghost", True, 83, 1),
    ("cherry", "Cherry", True, 92, -1),
    ("diamond", "Diamond", True, 92, 2),
    ("key", "Key", True, 90, 0),
    ("cup", "Cup", True, 75, -2),
    ("fish", "Fish", True, 88, 1),
    ("flower", "Flower", True, 63, -1),
    ("cat", "Cat", True, 70, 2),
    ("house", "House", True, 65, 0),
    ("crown", "Crown", True, 68, -2),
    ("tree", "Tree", True, 55, 1),
    ("boat", "Boat", True, 72, -1),
    ("umbrella", "Umbrella", True, 55, 2),
    ("duck", "Duck", True, 70, 0),
    ("rocket", "Rocket", True, 66, -2),
    ("butterfly", "Butterfly", True, 50, 1),
    ("sun", "Sun", True, 52, -1),
]

# A level's own difficulty levers (the manifest's optional fields), where the curve's would not do. The
# figures are wins per attempt over progressions of 40 to 100 seeds (tools/balance --progression 60) for a
# player who spends everything, and after a slash for one who buys nothing; "now" is the shipped
# tables' (docs/progression.md, 100 seeds). The bot's curve gives 0.9 at the cup and reaches its top
# (1.0) at the fish; the game's speed reaches its top (1.4, Tuning.h) at index 3. Against the bot that
# lobs into the basket and throws at 0.85 to 1.0 of the full drag (BotTuning.h), the bot's difficulty
# moves a duel little: a player with no coins won the key 79, 76 and 72 % with its bot at 0.8, 0.9 and
# 1.0 (200 games each; its strongest throws fly over the low wall as often as they knock it down), and
# the bot cannot go past its top. Speed does it: the autopilot, like a player, aims and thinks in real
# seconds while the bot throws on the game's clock, so a faster game gives the bot more throws against
# each of the player's; the same player won the key 76 % at 1.25, 68 % at 1.5 and 40 % at 1.75. Past
# the last level the bot and speed levers give way to the curve (GameDifficultyController).
LEVERS = {
    # At the curve's 1.4 the cherry and the diamond were won 91 and 77 %, too far above the key after
    # them for a step of 20 points at most; at 1.65 and 1.8 78 to 83 % and 59 to 66 %, a step of up to
    # 24 points between them; now, at 1.75 and 1.7, 75 and 70 %.
    "Cherry": {"speed": 1.75},
    "Diamond": {"speed": 1.7},
    # The key at the curve's 0.8 ran away from the player (71 and 92 %); at 0.9 and the old top speed
    # (1.25) 71 %, at 1.6 67 %, at 1.65 59 and 66 %, at 1.7 54 to 61 %, now 65 / 53 %.
    "Key": {"botDifficulty": 0.9, "speed": 1.7},
    # The cup, the fish and the crown were won 68 to 71 % at 1.25; at 1.6 (cup) and 1.7 (fish) 43 and
    # 41 %, the crown at 1.45 58 to 63 %; at 1.5 each 50 to 60 %, now 53 / 40, 60 / 38 and 50 / 30 %.
    "Cup": {"speed": 1.5},
    "Fish": {"speed": 1.5},
    "Crown": {"speed": 1.5},
    # The boat at the curve's 1.4 was won 55 to 67 %; a little faster, now 51 / 34 %.
    "Boat": {"speed": 1.5},
    # The flower and the house below the bot's top (they won 65 to 77 % at it), now 51 / 36 and 53 / 45 %;
    # the house at the curve's 1.4 left a player who buys nothing 29 %, at 1.35 33 to 45 %.
    "Flower": {"botDifficulty": 0.95},
    "House": {"botDifficulty": 0.95, "speed": 1.35},
    # At the bot's top a spending player won 26 to 44 % of the cat, tree, umbrella, butterfly and sun
    # (24 seeds), so their bot plays below it; the rocket at 0.85 was won 68 %, at 0.95 59 %, the
    # butterfly's bot at 0.75 keeps it near half. At the curve's speed (1.4) a player who buys nothing
    # won the cat 26 to 36 % and the tree, umbrella and duck 24 to 27 %: these big walls keep a slower
    # game (1.25 to 1.35), now 52 to 59 % / 29 to 41 %.
    "Cat": {"botDifficulty": 0.85, "speed": 1.35},
    "Tree": {"botDifficulty": 0.8, "speed": 1.25},
    "Umbrella": {"botDifficulty": 0.8, "speed": 1.25},
    "Duck": {"botDifficulty": 0.95, "speed": 1.3},
    "Rocket": {"botDifficulty": 0.95, "speed": 1.25},
    "Butterfly": {"botDifficulty": 0.75, "speed": 1.25},
    # The sun at 0.8 and 1.25 was won 62 to 68 % / 30 % (upgrades count most on the biggest wall); at
    # 0.8 and 1.3 45 to 49 % / 27 to 29 %; at 0.7 and 1.3 63 / 38 %, at 1.35 56 and 60 % / 41 %, at the
    # curve's 1.4 65 and 67 % / 32 %; at 0.75 and 1.4, now 47 / 28 %.
    "Sun": {"botDifficulty": 0.75},
}

# The wall's spot is the middle of its bottom row; the game lays the picture out from there.
WALL = [0.0, 3.0, 0.0]
BRICK_SPACING = 0.25  # metres between brick centres in the game scene
BASKET_GAP, BASKET_Z = 1.2, 0.0  # the basket hangs this far above the wall's top row


# ---------------------------------------------------------------------------------------------
# Checks, writing and the contact sheet
# ---------------------------------------------------------------------------------------------
def to_pixels(name):
    pic = PICTURES[name]
    rows = []
    for line in pic["grid"]:
        row = []
        for ch in line:
            if ch == ".":
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(pic["palette"][ch]) + (255,))
        rows.append(row)
    return rows


def check(name):
    """Returns a list of problems found in one picture (empty when it is fine)."""
    pic = PICTURES[name]
    grid, palette = pic["grid"], pic["palette"]
    problems = []
    h = len(grid)
    w = len(grid[0]) if grid else 0
    if any(len(line) != w for line in grid):
        return ["rows of different lengths: " + str(sorted({len(line) for line in grid}))]
    if not (MIN_SIZE <= w <= MAX_SIZE and MIN_SIZE <= h <= MAX_SIZE):
        problems.append("size %dx%d outside %d..%d" % (w, h, MIN_SIZE, MAX_SIZE))
    unknown = {ch for line in grid for ch in line if ch != "." and ch not in palette}
    if unknown:
        problems.append("characters missing from the palette: " + "".join(sorted(unknown)))
        return problems
    used = {ch for line in grid for ch in line if ch != "."}
    if not 3 <= len(used) <= 6:
        problems.append("%d colours (want 3..6)" % len(used))
    unused = set(palette) - used
    if unused:
        problems.append("palette entries never used: " + "".join(sorted(unused)))
    filled = {(x, y) for y in range(h) for x in range(w) if grid[y][x] != "."}
    for x, y in sorted(filled):
        if not any((x + dx, y + dy) in filled for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            problems.append("stray pixel at column %d, row %d" % (x, y))
    # One figure: every opaque pixel reachable from every other through edge neighbours.
    if filled:
        seen, todo = set(), [next(iter(filled))]
        while todo:
            p = todo.pop()
            if p in seen:
                continue
            seen.add(p)
            x, y = p
            todo += [q for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)) if q in filled]
        if len(seen) != len(filled):
            problems.append("the figure falls apart into pieces (%d of %d pixels joined)" % (len(seen), len(filled)))
    if pic["symmetric"]:
        bad = [(x, y) for x, y in filled if (w - 1 - x, y) not in filled]
        if bad:
            problems.append("silhouette not mirror-symmetric at " + str(sorted(bad)[:6]))
    return problems


def draw_sheet(path, names, scale=12, columns=6):
    """Every picture enlarged (nearest neighbour) on a grey checkerboard, in play order."""
    cell = MAX_SIZE * scale + 2 * scale
    rows_n = (len(names) + columns - 1) // columns
    W, H = columns * cell, rows_n * cell
    sheet = [[(60, 60, 66, 255)] * W for _ in range(H)]
    for i, name in enumerate(names):
        pixels = to_pixels(name)
        h, w = len(pixels), len(pixels[0])
        ox = (i % columns) * cell + (cell - w * scale) // 2
        oy = (i // columns) * cell + (cell - h * scale) // 2
        for y in range(h * scale):
            line = sheet[oy + y]
            for x in range(w * scale):
                r, g, b, a = pixels[y // scale][x // scale]
                if a:
                    line[ox + x] = (r, g, b, 255)
                else:
                    c = 150 if ((x // (scale // 2)) + (y // (scale // 2))) % 2 else 180
                    line[ox + x] = (c, c, c, 255)
    pngio.write_rgba(path, W, H, sheet)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sheet", help="also write an enlarged contact sheet of every picture here")
    parser.add_argument("--out", default=OUT_DIR, help="output folder (default: assets/levels)")
    args = parser.parse_args()

    failed = False
    for name in PICTURES:
        for problem in check(name):
            print("%s: %s" % (name, problem))
            failed = True
    missing = [n for n, *_ in LEVELS if n not in PICTURES]
    if missing:
        print("levels without a picture: " + ", ".join(missing))
        failed = True
    for name, title, bot, percent, basket_x in LEVELS:
        if not (isinstance(percent, int) and 1 <= percent <= 100):
            print("%s: percent %r outside 1..100" % (title, percent))
            failed = True
        if not -2 <= basket_x <= 2:
            print("%s: basket x %r outside -2..2" % (title, basket_x))
            failed = True
    if failed:
        return 1

    os.makedirs(args.out, exist_ok=True)
    manifest = {"version": 1, "levels": []}
    for index, (name, title, bot, percent, basket_x) in enumerate(LEVELS):
        pixels = to_pixels(name)
        pngio.write_rgba(os.path.join(args.out, name + ".png"), len(pixels[0]), len(pixels), pixels)
        # Read back what was written: the brick count comes from the file itself.
        w, h, rows = pngio.read_rgba(os.path.join(args.out, name + ".png"))
        bricks = sum(1 for row in rows for px in row if px[3] / 255.0 > 0.5)
        colours = len({px[:3] for row in rows for px in row if px[3]})
        print("%2d  %-10s %2dx%-2d  %3d bricks  %d colours  %3d%%  %s" % (
            index + 1, title, w, h, bricks, colours, percent, "bot" if bot else "solo"))
        manifest["levels"].append({
            "name": title,
            "picture": name + ".png",
            "bot": bot,
            "percent": percent,
            "wall": list(WALL),
            "basket": [float(basket_x), round(WALL[1] + h * BRICK_SPACING + BASKET_GAP, 2), BASKET_Z],
            **LEVERS.get(title, {}),
        })
    with open(os.path.join(args.out, "levels.json"), "w") as f:
        f.write(format_manifest(manifest))
    if args.sheet:
        draw_sheet(args.sheet, [n for n, *_ in LEVELS])
        print("contact sheet: " + args.sheet)
    return 0


def format_manifest(manifest):
    """One level per line, so the file stays easy to read and to diff."""
    lines = ['{', '  "version": %d,' % manifest["version"], '  "levels": [']
    entries = [json.dumps(level, separators=(", ", ": ")) for level in manifest["levels"]]
    lines += ["    " + e + ("," if i + 1 < len(entries) else "") for i, e in enumerate(entries)]
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(main())
