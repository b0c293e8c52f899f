#pragma once

#include "scenes/ui/Elements.h"

class AutoModePopup;
class BoostParameterPopup;
class CompanyNewEventButton;
class CompanyNewEventPopup;
class CompanyWindow;
class DividendSharesInfoPopup;
class DoIssueVotingSharesPopup;

/// A see-through header, in which the close-up shows the building, above a sheet with the controls. On short screens
/// both give way, so that nothing scrolls.
Element CompanyWindowLayout(CompanyWindow& window);
Element CompanySheet(CompanyWindow& window);

Element AutoModePopupLayout(AutoModePopup& popup);
Element BoostParameterPopupLayout(BoostParameterPopup& popup);
Element DoIssueVotingSharesPopupLayout(DoIssueVotingSharesPopup& popup);
Element DividendSharesInfoPopupLayout(DividendSharesInfoPopup& popup);
Element CompanyNewEventPopupLayout(CompanyNewEventPopup& popup);

/// The place at the screen's right edge from which the event tab slides in. Into() finds the tab.
Element CompanyEventTab();

/// A value under its small translated caption.
Element Figure(std::string captionKey, Element value);
