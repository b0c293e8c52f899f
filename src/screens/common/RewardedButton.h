#pragma once

#include <string>

class Button;

/// Lets the button take taps only while a video is ready. Does nothing without the ads service.
void BindRewardedButton(Button& button, const std::string& placement);
