#include "screens/common/RewardedButton.h"

void BindRewardedButton(Button&, const std::string&) {}
