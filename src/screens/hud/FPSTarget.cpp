/*
 * Turns vertical sync off once, and sets the target again every frame, so a changed value takes
 * effect.
 */
#include "screens/hud/FPSTarget.h"

#include "engine/Application.h"

void FPSTarget::Awake()
{
    Application::Current().SetVSyncCount(0);
    Application::Current().targetFrameRate = target;
}

void FPSTarget::Update()
{
    Application::Current().targetFrameRate = target;
}
