#pragma once

#include <string>
#include <vector>

#include "game/common/Singleton.h"
#include "game/ui/ScoreType.h"

class ScoreUIController;

/// The HUD's counters, found by kind. Lookups of a kind the HUD lacks find nothing.
class ScoreGroupUIController : public Singleton<ScoreGroupUIController> {
public:
    /// The first counter of that kind gets the text.
    void SetScoreText(ScoreType scoreType, std::string scoreText);
    /// The icon of the first counter of that kind, or null.
    engine::Transform* GetScoreTransform(ScoreType scoreType) const;
    /// Refills the list with every counter below this object, in hierarchy order.
    void CollectScoreUIs();

    std::vector<ScoreUIController*> _scoreUIControllers;

private:
    ScoreUIController* Find(ScoreType scoreType) const;
};
