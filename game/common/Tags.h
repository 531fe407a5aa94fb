/*
 * Holds the tag names as compile-time C strings. Compare them by text, because == between two
 * const char* values compares addresses.
 */
#pragma once

/// The scene's tags.
struct Tags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* Ball = "Ball";
    static constexpr const char* WallCube = "WallCube";
};
