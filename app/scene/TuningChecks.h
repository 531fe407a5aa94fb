#pragma once

/// For the static_asserts that keep a tuning comment's figures true: a figure quoted to some
/// precision holds while the value lies within that precision of it.
namespace tuning {

constexpr bool Quotes(float value, float figure, float precision) {
    return value - figure <= precision && figure - value <= precision;
}

}  // namespace tuning
