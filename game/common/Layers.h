#pragma once

/// The scene's physics layers and their masks. Standing bricks are on Default; a collected brick
/// moves to WallCube; the ball's blast only considers Default.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int Ignore_Raycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int ClothCollision = 8;
    static constexpr int Wall = 9;
    static constexpr int Ragdoll = 10;
    static constexpr int Player = 11;
    static constexpr int Ball = 12;
    static constexpr int WallCube = 13;

    static constexpr int DefaultMask = 1 << Default;
    static constexpr int TransparentFXMask = 1 << TransparentFX;
    static constexpr int Ignore_RaycastMask = 1 << Ignore_Raycast;
    static constexpr int WaterMask = 1 << Water;
    static constexpr int UIMask = 1 << UI;
    static constexpr int ClothCollisionMask = 1 << ClothCollision;
    static constexpr int WallMask = 1 << Wall;
    static constexpr int RagdollMask = 1 << Ragdoll;
    static constexpr int PlayerMask = 1 << Player;
    static constexpr int BallMask = 1 << Ball;
    static constexpr int WallCubeMask = 1 << WallCube;
};
