#include "game/ball/TextFlyer.h"

#include "engine/render/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void TextFlyer::SpawnMoneyFlyer(const glm::vec3& position, int count, bool isPositive) {
    const std::string number = std::to_string(count);
    SpawnText(position, count < 0 ? number + _postFix : "+" + number + _postFix,
              isPositive ? _positiveOutlineFont : _negativeOutlineFont);
}

void TextFlyer::SpawnText(const glm::vec3& position, const std::string& text, const OutlineFont& font) {
    engine::GameObject& copy = scene().Instantiate(_flyerTemplate);
    copy.transform().SetPosition(position);
    engine::TextLabel& label = *copy.GetComponentInChildren<engine::TextLabel>();
    Animate(copy, label);
    label.SetText(text);
    ApplyFont(label, font);
}

void TextFlyer::Animate(engine::GameObject& copy, engine::TextLabel& label) {
    engine::Transform& node = label.transform();
    node.SetLocalScale(glm::vec3(kStartScale));
    engine::Tweens::LocalMoveTo(node, _deltaLocalMove, _animationDuration)
        .SetRelative()
        .SetUpdate(engine::UpdateType::Unscaled);
    engine::Tweens::ScaleTo(node, kEndScale, _animationDuration).SetUpdate(engine::UpdateType::Unscaled);
    engine::Scene& owner = scene();
    const engine::Handle<engine::GameObject> flyer(&copy);
    engine::Tweens::To<float>(
        owner, [&label] { return label.alpha(); }, [&label](float alpha) { label.SetAlpha(alpha); }, 1.0f,
        _animationDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(copy)
        .OnComplete([&owner, flyer] {
            if (flyer) owner.Destroy(flyer.Get());
        });
}

void TextFlyer::ApplyFont(engine::TextLabel& label, const OutlineFont& font) {
    label.SetColor({font.color.r, font.color.g, font.color.b, label.alpha()});
    label.SetOutline(font.outlineColor, font.outlineWidth);
}
