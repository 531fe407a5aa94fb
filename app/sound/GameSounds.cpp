#include "app/sound/GameSounds.h"

#include <cmath>

#include "app/sound/Synth.h"
#include "engine/audio/AudioClip.h"

using synth::AttackDecay;
using synth::Filter;
using synth::Mix;
using synth::Noise;
using synth::Note;
using synth::Oscillator;
using synth::Samples;
using synth::Trapezoid;

namespace {

GameSounds::Clip Make(const char* name, Samples samples, float peak, bool loops = false) {
    synth::Normalize(samples, peak);
    return std::make_shared<engine::AudioClip>(name, synth::kRate, samples, loops);
}

// A rubber band under strain: two detuned soft saws (110 and 112.5 Hz, a slow beat) through a
// low-pass at 900 Hz with a 12.5 Hz tremor. 0.4 s, every partial a whole number of cycles, so it
// loops without a seam.
Samples Stretch() {
    Samples out = synth::Silence(0.4f);
    Oscillator a, b, tremor;
    Filter tone(1.2f);
    // Twice round, so the filter's state at the loop's start is the one it has at its end.
    for (int pass = 0; pass < 2; ++pass)
        for (float& s : out) {
            const float raw = (a.SoftSaw(110.0f) + b.SoftSaw(112.5f)) * (0.8f + 0.2f * tremor.Sine(12.5f));
            s = tone.Step(raw, 900.0f).low;
        }
    return out;
}

// Air pushed aside: white noise through a band-pass sweeping 500 → 2,400 → 900 Hz, swelling over
// 0.12 s and dying by 0.35 s.
Samples Whoosh() {
    Samples out;
    Noise noise(7);
    Filter band(1.5f);
    Mix(out, 0.0f, 0.35f, [&](float t) {
        const float sweep =
            t < 0.12f ? 500.0f + 1900.0f * (t / 0.12f) : 2400.0f - 1500.0f * ((t - 0.12f) / 0.23f);
        return band.Step(noise.Next(), sweep).band * Trapezoid(t, 0.12f, 0.23f, 0.35f);
    });
    return out;
}

// A heavy body landing: a sine falling 130 → 42 Hz (decay 0.18 s), a click of low-passed noise
// (decay 8 ms) and a rumble of noise under 300 Hz (decay 0.15 s). 0.6 s.
Samples Thud() {
    Samples out;
    Oscillator body;
    Noise noise(11);
    Filter click, rumble(0.8f);
    Mix(out, 0.0f, 0.6f, [&](float t) {
        const float pitch = 42.0f + 88.0f * std::exp(-t / 0.06f);
        const float n = noise.Next();
        return body.Sine(pitch) * AttackDecay(t, 0.002f, 0.18f) +
               0.6f * click.Step(n, 2500.0f).low * AttackDecay(t, 0.0005f, 0.008f) +
               0.8f * rumble.Step(n, 300.0f).low * AttackDecay(t, 0.004f, 0.15f);
    });
    return out;
}

// Bricks knocking together: five to seven hollow knocks at random moments over 0.2 s, each a
// resonant band of noise at 900–2,600 Hz with a 12 ms decay and a sine ping a fifth above it.
// Three takes from three seeds. 0.3 s.
Samples Clatter(uint32_t seed) {
    Samples out = synth::Silence(0.3f);
    Noise pick(seed);
    const int knocks = 5 + static_cast<int>(pick.Between(0.0f, 2.99f));
    for (int k = 0; k < knocks; ++k) {
        const float at = pick.Between(0.0f, 0.2f);
        const float pitch = pick.Between(900.0f, 2600.0f);
        const float level = pick.Between(0.4f, 1.0f);
        Noise grain(seed * 31u + static_cast<uint32_t>(k));
        Filter wood(6.0f);
        Oscillator ping;
        Mix(out, at, 0.08f, [&](float t) {
            const float e = AttackDecay(t, 0.0005f, 0.012f);
            return level * e * (wood.Step(grain.Next(), pitch).band * 0.5f + 0.4f * ping.Sine(pitch * 1.5f));
        });
    }
    out.resize(static_cast<size_t>(0.3f * synth::kRate));
    return out;
}

// A soft "bonk": a sine dropping 320 → 170 Hz (decay 90 ms) over a soft square an octave below,
// and a puff of low-passed noise. 0.3 s.
Samples Struck() {
    Samples out;
    Oscillator head, low;
    Noise noise(23);
    Filter puff;
    Mix(out, 0.0f, 0.3f, [&](float t) {
        const float pitch = 170.0f + 150.0f * std::exp(-t / 0.05f);
        return head.Sine(pitch) * AttackDecay(t, 0.002f, 0.09f) +
               0.35f * low.SoftSquare(pitch * 0.5f) * AttackDecay(t, 0.002f, 0.06f) +
               0.5f * puff.Step(noise.Next(), 1200.0f).low * AttackDecay(t, 0.001f, 0.02f);
    });
    return out;
}

// A shimmer that climbs: two sines sweeping 300 → 1,800 Hz a fifth apart, a 28 Hz warble, rising
// in 0.05 s and fading over the last 0.2 s. 0.45 s.
Samples Teleport() {
    Samples out;
    Oscillator a, b, warble;
    Mix(out, 0.0f, 0.45f, [&](float t) {
        const float sweep = 300.0f * std::pow(6.0f, t / 0.45f) * (1.0f + 0.03f * warble.Sine(28.0f));
        return (a.Sine(sweep) + 0.6f * b.Sine(sweep * 1.5f)) * Trapezoid(t, 0.05f, 0.2f, 0.45f);
    });
    return out;
}

// A net brushed by the ball: noise through a band-pass falling 6,000 → 2,000 Hz, with a high-passed
// hiss, 20 ms rise and 0.12 s decay. 0.4 s.
Samples Swish() {
    Samples out;
    Noise noise(5);
    Filter band(2.0f), hiss;
    Mix(out, 0.0f, 0.4f, [&](float t) {
        const float n = noise.Next();
        const float centre = 2000.0f + 4000.0f * std::exp(-t / 0.1f);
        return (band.Step(n, centre).band + 0.3f * hiss.Step(n, 3000.0f).high) * AttackDecay(t, 0.02f, 0.12f);
    });
    return out;
}

// Two bright blips a fifth apart (E6 then B6), 70 ms each with a little overlap. 0.25 s.
Samples Flyer() {
    Samples out;
    const float notes[2] = {Note(19), Note(26)};
    for (int i = 0; i < 2; ++i) {
        Oscillator o;
        Mix(out, 0.08f * static_cast<float>(i), 0.17f, [&, i](float t) {
            return (o.Sine(notes[i]) + 0.2f * o.Sine(notes[i] * 2.0f)) * AttackDecay(t, 0.003f, 0.05f);
        });
    }
    return out;
}

// Coins ticking into the counter: ticks of a two-partial bell (f and 1.5 f, 25 ms decay) climbing
// from 1,800 Hz, spread evenly over the counter's own count (0.3 s or 1 s).
Samples Coins(int ticks, float seconds) {
    Samples out = synth::Silence(seconds);
    for (int i = 0; i < ticks; ++i) {
        const float pitch = 1800.0f * std::pow(1.5f, static_cast<float>(i) / static_cast<float>(ticks));
        Oscillator a, b;
        Mix(out, seconds * static_cast<float>(i) / static_cast<float>(ticks), 0.1f, [&](float t) {
            return (a.Sine(pitch) + 0.5f * b.Sine(pitch * 1.5f)) * AttackDecay(t, 0.001f, 0.025f);
        });
    }
    return out;
}

// A till: a noise click, then two bells (G6 and C7, each with inharmonic partials at 2.76 and 5.4
// times), the second 80 ms later, decaying over 0.25 s. 0.55 s.
Samples Purchase() {
    Samples out;
    Noise noise(3);
    Filter click;
    Mix(out, 0.0f, 0.03f, [&](float t) {
        return 0.6f * click.Step(noise.Next(), 4000.0f).high * AttackDecay(t, 0.0005f, 0.006f);
    });
    const float notes[2] = {Note(22), Note(27)};
    for (int i = 0; i < 2; ++i) {
        Oscillator a, b, c;
        Mix(out, 0.02f + 0.08f * static_cast<float>(i), 0.45f, [&, i](float t) {
            const float f = notes[i];
            return (a.Sine(f) + 0.4f * b.Sine(f * 2.76f) * std::exp(-t / 0.05f) +
                    0.2f * c.Sine(f * 5.4f) * std::exp(-t / 0.02f)) *
                   AttackDecay(t, 0.002f, 0.25f);
        });
    }
    return out;
}

// A bright arpeggio, C5 E5 G5 (0.11 s each) to a held C6 over a soft C major chord, soft squares
// with a 6 Hz vibrato on the held note. 1.6 s.
Samples Fanfare() {
    Samples out;
    const int arpeggio[3] = {3, 7, 10};
    for (int i = 0; i < 3; ++i) {
        Oscillator o;
        Mix(out, 0.11f * static_cast<float>(i), 0.2f,
            [&, i](float t) { return o.SoftSquare(Note(arpeggio[i])) * Trapezoid(t, 0.005f, 0.08f, 0.2f); });
    }
    Oscillator lead, vibrato;
    Mix(out, 0.33f, 1.27f, [&](float t) {
        const float f = Note(15) * (1.0f + 0.006f * vibrato.Sine(6.0f) * std::min(t / 0.3f, 1.0f));
        return 1.1f * lead.SoftSquare(f) * Trapezoid(t, 0.01f, 0.6f, 1.27f);
    });
    for (int note : arpeggio) {
        Oscillator o;
        Mix(out, 0.33f, 1.27f,
            [&, note](float t) { return 0.25f * o.Sine(Note(note)) * Trapezoid(t, 0.05f, 0.7f, 1.27f); });
    }
    return out;
}

// A falling sigh: soft saws through a 1,400 Hz low-pass, G4, E♭4, then C4 held and drooping a
// quarter tone. 1.2 s.
Samples Sting() {
    Samples out;
    const int notes[3] = {-2, -6, -9};
    const float starts[3] = {0.0f, 0.2f, 0.4f};
    const float lengths[3] = {0.25f, 0.25f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        Oscillator o;
        Filter soft;
        Mix(out, starts[i], lengths[i], [&, i](float t) {
            const float droop = i == 2 ? std::pow(2.0f, -0.5f / 12.0f * std::min(t / 0.6f, 1.0f)) : 1.0f;
            return soft.Step(o.SoftSaw(Note(notes[i]) * droop), 1400.0f).low *
                   Trapezoid(t, 0.01f, i == 2 ? 0.5f : 0.06f, lengths[i]);
        });
    }
    return out;
}

// A light tick: a 1,300 Hz sine with a 15 ms decay over a 4 ms wisp of noise. 60 ms.
Samples Tap() {
    Samples out;
    Oscillator o;
    Noise noise(17);
    Mix(out, 0.0f, 0.06f, [&](float t) {
        return o.Sine(1300.0f) * AttackDecay(t, 0.001f, 0.015f) +
               0.2f * noise.Next() * AttackDecay(t, 0.0005f, 0.004f);
    });
    return out;
}

// A calm pad: A2, E3, A3 and C♯4 as sines (110, 165, 220, 277.125 Hz: whole cycles in 8 s), each
// swelling on its own slow wave (one, two or three per loop), over wind (noise under 400 Hz).
// 8 s, the last second of 9 crossfaded into the first so the loop has no seam.
Samples Ambience() {
    Samples out;
    const float tones[4] = {110.0f, 165.0f, 220.0f, 277.125f};
    const float swells[4] = {0.125f, 0.25f, 0.375f, 0.25f};
    const float phases[4] = {0.0f, 1.7f, 3.1f, 4.4f};
    Oscillator o[4];
    Noise noise(29);
    Filter wind(0.6f), wind2(0.6f);
    Mix(out, 0.0f, 9.0f, [&](float t) {
        float sum = 0.0f;
        for (int i = 0; i < 4; ++i)
            sum += o[i].Sine(tones[i]) * (0.6f + 0.4f * std::sin(6.2831853f * swells[i] * t + phases[i])) /
                   (1.0f + 0.3f * i);
        const float air = wind2.Step(wind.Step(noise.Next(), 400.0f).low, 400.0f).low;
        return sum + 1.5f * air * (0.7f + 0.3f * std::sin(6.2831853f * 0.125f * t));
    });
    synth::CloseLoop(out, 1.0f);
    return out;
}

GameSounds Synthesize() {
    GameSounds s;
    s.stretch = Make("stretch", Stretch(), 0.6f, /*loops*/ true);
    s.whoosh = Make("whoosh", Whoosh(), 0.5f);
    s.thud = Make("thud", Thud(), 0.9f);
    for (uint32_t i = 0; i < s.clatter.size(); ++i) s.clatter[i] = Make("clatter", Clatter(101 + i), 0.45f);
    s.struck = Make("struck", Struck(), 0.7f);
    s.teleport = Make("teleport", Teleport(), 0.4f);
    s.swish = Make("swish", Swish(), 0.6f);
    s.flyer = Make("flyer", Flyer(), 0.35f);
    s.coinsShort = Make("coins short", Coins(4, 0.3f), 0.35f);
    s.coinsLong = Make("coins long", Coins(12, 1.0f), 0.35f);
    s.purchase = Make("purchase", Purchase(), 0.55f);
    s.fanfare = Make("fanfare", Fanfare(), 0.5f);
    s.sting = Make("sting", Sting(), 0.5f);
    s.tap = Make("tap", Tap(), 0.35f);
    s.ambience = Make("ambience", Ambience(), 0.18f, /*loops*/ true);
    return s;
}

GameSounds Placeholders() {
    auto silent = [](const char* name, bool loops = false) {
        return std::make_shared<engine::AudioClip>(name, synth::kRate, Samples(1, 0.0f), loops);
    };
    GameSounds s;
    s.stretch = silent("stretch", true);
    s.whoosh = silent("whoosh");
    s.thud = silent("thud");
    for (auto& clip : s.clatter) clip = silent("clatter");
    s.struck = silent("struck");
    s.teleport = silent("teleport");
    s.swish = silent("swish");
    s.flyer = silent("flyer");
    s.coinsShort = silent("coins short");
    s.coinsLong = silent("coins long");
    s.purchase = silent("purchase");
    s.fanfare = silent("fanfare");
    s.sting = silent("sting");
    s.tap = silent("tap");
    s.ambience = silent("ambience", true);
    return s;
}

}  // namespace

const GameSounds& GameSounds::Silent() {
    static const GameSounds sounds = Placeholders();
    return sounds;
}

const GameSounds& GameSounds::Shared() {
    static const GameSounds sounds = Synthesize();
    return sounds;
}

std::vector<GameSounds::Clip> GameSounds::All() const {
    std::vector<Clip> all = {stretch,    whoosh,    thud,     struck,  teleport, swish, flyer,
                             coinsShort, coinsLong, purchase, fanfare, sting,    tap,   ambience};
    all.insert(all.end(), clatter.begin(), clatter.end());
    return all;
}

size_t GameSounds::Bytes() const {
    size_t bytes = 0;
    for (const Clip& clip : All()) bytes += clip->bytes();
    return bytes;
}
