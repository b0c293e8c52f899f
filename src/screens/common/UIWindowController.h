#pragma once

#include "base/Event.h"
#include "screens/common/GUIClosableObject.h"

/// A full-screen window. Its own object stays active; it is open while `windowGO` is.
class UIWindowController : public GUIClosableObject {
public:
    Ref<GameObject> windowGO;
    /// Runs after every close.
    Callback<> CloseEvent;

    void Show();
    bool IsOpen() const;

    /// Closes it, also when it is closed already, ends the close-up, and drops the newest entry of `lastShown`.
    void CloseWindow();
    void BaseClose() override;

protected:
    void Start() override;

private:
    void Close();
};
