#pragma once

/// How the autopilot shops on the menu before each attempt.
enum class SpendPolicy {
    /// Never buys: the game as a player who keeps every coin meets it.
    None,
    /// Now and then one upgrade it can afford: a casual player.
    Some,
    /// Every visit, raise after raise, the cheapest upgrade that still changes something, while the
    /// coins last: a player who spends everything.
    All,
};
