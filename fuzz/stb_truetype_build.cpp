// stb_truetype's code for the font fuzzer, built with the sanitizers as the system's library is not.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
