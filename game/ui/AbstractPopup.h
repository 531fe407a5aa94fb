#pragma once

#include <functional>

#include "engine/core/Component.h"

/// A screen shown over the scene. Show and Hide change IsShown once per transition, run the
/// subclass hook, then the single callback slot (assigning a slot replaces what it held).
class AbstractPopup : public engine::Component {
public:
    std::function<void()> PopupHiddenCallback;
    std::function<void()> PopupShownCallback;

    virtual bool IsShown() const { return _isShown; }
    virtual void Show();
    virtual void Hide();

protected:
    virtual void SetIsShown(bool isShown) { _isShown = isShown; }
    virtual void OnShow() {}
    virtual void OnHide() {}
    void DispatchShownCallback();
    void DispatchHiddenCallback();

private:
    bool _isShown = false;
};
