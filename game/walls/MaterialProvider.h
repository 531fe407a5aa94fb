/*
 * Gives static access to three shared materials held by one component. Awake registers the
 * component, and the getters read the chosen member through Field.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

/// A scene-wide holder of the brick piece materials; the last one created is the instance.
class MaterialProvider : public engine::Component {
public:
    void Awake() override { _instance = this; }

    static MaterialProvider* Instance() { return _instance.Get(); }
    static std::shared_ptr<engine::Material> PieceDefaultMaterial() {
        return Field(&MaterialProvider::_pieceDefaultMaterial);
    }
    static std::shared_ptr<engine::Material> PieceBurnedMaterial() {
        return Field(&MaterialProvider::_pieceBurnedMaterial);
    }
    static std::shared_ptr<engine::Material> PieceMissedMaterial() {
        return Field(&MaterialProvider::_pieceMissedMaterial);
    }

    std::shared_ptr<engine::Material> _pieceDefaultMaterial;
    std::shared_ptr<engine::Material> _pieceBurnedMaterial;
    std::shared_ptr<engine::Material> _pieceMissedMaterial;

private:
    // Takes a pointer to member, so one null check serves all three getters. With no instance the
    // caller gets a null material.
    static std::shared_ptr<engine::Material> Field(
        std::shared_ptr<engine::Material> MaterialProvider::*field) {
        MaterialProvider* instance = Instance();
        return instance ? instance->*field : nullptr;
    }
    // Being inline, the static can be defined here though several source files include the header.
    static inline engine::Handle<MaterialProvider> _instance;
};
