#include "game/ui/ScoreUIController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiLabel.h"

void ScoreUIController::SetText(std::string scoreText) {
    _scoreText->SetText(std::move(scoreText));
    if (!_scaleTween) {
        // Kept after it ends, so later texts re-use it instead of stacking new tweens.
        _scaleTween = engine::Tweens::ScaleTo(_scoreText->transform(), TargetScale, kPulseDuration)
                          .SetEase(engine::Ease::OutQuad)
                          .SetLoops(2, engine::LoopType::Yoyo)
                          .SetAutoKill(false);
        return;
    }
    _scaleTween.ChangeValues(InitialScale, TargetScale, kPulseDuration);
    _scaleTween.Restart();
}
