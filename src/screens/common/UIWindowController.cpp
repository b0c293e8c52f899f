/*
 * Opens and closes a window by its inner object, hidden at the start. Both ways of closing share
 * one private step.
 */
#include "screens/common/UIWindowController.h"

#include "engine/scene/GameObject.h"
#include "screens/GUIManager.h"
#include "simulation/sound/AudioManager.h"

void UIWindowController::Show()
{
    windowGO->SetActive(true);
    AudioManager::PlaySound("open");
}

bool UIWindowController::IsOpen() const
{
    return windowGO->IsActiveInHierarchy();
}

void UIWindowController::CloseWindow()
{
    Close();
    GUIManager::instance->LastShownMouseCLose();
}

void UIWindowController::BaseClose()
{
    Close();
}

void UIWindowController::Start()
{
    windowGO->SetActive(false);
}

void UIWindowController::Close()
{
    windowGO->SetActive(false);
    AudioManager::PlaySound("close");
    GUIManager::instance->StopDetailCamera();
    // Comes last, when the window is hidden and the detail camera stopped, but before CloseWindow
    // updates the facade.
    CloseEvent();
}
