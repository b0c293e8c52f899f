/*
 * A click passes this button's picture and text key to the shared help popup.
 */
#include "screens/notices/HelpButton.h"

#include "screens/GUIManager.h"

void HelpButton::ClickForHelp()
{
    GUIManager::instance->ShowHelpPopup(icon, description);
}
