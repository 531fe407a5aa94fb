/*
 * Shows short floating texts by replaying pooled copies of a template. Both spawn calls end in
 * SpawnText, which gets a copy from Ready, places it, starts its tweens and then sets text and
 * style. When the fade completes the copy is deactivated, and that inactive state is what lets
 * Ready hand it out again.
 */
#include "game/ball/TextFlyer.h"

#include "engine/render/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void TextFlyer::SpawnMoneyFlyer(const glm::vec3& position, int count, bool isPositive) {
    const std::string number = std::to_string(count);
    // A negative number already carries its minus sign, so only zero and above get a plus.
    SpawnText(position, count < 0 ? number + _postFix : "+" + number + _postFix,
              isPositive ? _positiveOutlineFont : _negativeOutlineFont);
}

void TextFlyer::SpawnText(const glm::vec3& position, const std::string& text, const OutlineFont& font) {
    engine::GameObject& copy = Ready();
    copy.transform().SetPosition(position);
    engine::TextLabel& label = *copy.GetComponentInChildren<engine::TextLabel>();
    Animate(copy, label);
    label.SetText(text);
    ApplyFont(label, font);
}

engine::GameObject& TextFlyer::Ready() {
    if (engine::GameObject* copy =
            flyers_.FirstDone([](const engine::GameObject& flyer) { return !flyer.activeSelf(); })) {
        // The copy is still inactive here, so the search must include inactive children.
        engine::TextLabel& label = *copy->GetComponentInChildren<engine::TextLabel>(true);
        // The rise is relative to where the label stands; without this reset a reused label would
        // start each flight higher than the last.
        label.transform().SetLocalPosition(labelStart_);
        label.SetAlpha(alphaStart_);
        copy->SetActive(true);
        return *copy;
    }
    engine::GameObject& copy = scene().Instantiate(_flyerTemplate);
    const engine::TextLabel& label = *copy.GetComponentInChildren<engine::TextLabel>();
    // Read before Animate touches the label, while it still has the template's values.
    labelStart_ = label.transform().localPosition();
    alphaStart_ = label.alpha();
    flyers_.Keep(copy);
    return copy;
}

void TextFlyer::Animate(engine::GameObject& copy, engine::TextLabel& label) {
    engine::Transform& node = label.transform();
    node.SetLocalScale(glm::vec3(kStartScale));
    engine::Tweens::LocalMoveTo(node, _deltaLocalMove, _animationDuration)
        .SetRelative()
        .SetUpdate(engine::UpdateType::Unscaled);
    engine::Tweens::ScaleTo(node, kEndScale, _animationDuration).SetUpdate(engine::UpdateType::Unscaled);
    // The callback holds a handle, not a reference, so it can test whether the copy still exists
    // when the fade ends.
    const engine::Handle<engine::GameObject> flyer(&copy);
    engine::Tweens::To<float>(
        scene(), [&label] { return label.alpha(); }, [&label](float alpha) { label.SetAlpha(alpha); }, 1.0f,
        _animationDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(copy)
        .OnComplete([flyer] {
            if (flyer) flyer->SetActive(false);
        });
}

void TextFlyer::ApplyFont(engine::TextLabel& label, const OutlineFont& font) {
    // The style's own alpha is ignored; taking it would override the fade's value.
    label.SetColor({font.color.r, font.color.g, font.color.b, label.alpha()});
    label.SetOutline(font.outlineColor, font.outlineWidth);
}
