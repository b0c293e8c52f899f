/*
 * Registers itself as the platform's sheet presenter and answers each request by building a new
 * sheet and handing it the caller's callbacks. The builders must be set before the first request,
 * as an empty std::function throws when called.
 */
#include "screens/sheets/GameSheets.h"

#include "engine/scene/GameObject.h"
#include "platform/Platform.h"
#include "screens/sheets/QuestionSheet.h"
#include "screens/sheets/VideoSheet.h"

void GameSheets::ShowConsentForm(Callback<bool> answered)
{
    buildConsentForm().answered = std::move(answered);
}

void GameSheets::ShowVideo(float seconds, Callback<> finished, Callback<> closed)
{
    buildVideo().Play(seconds, std::move(finished), std::move(closed));
}

void GameSheets::ShowPurchaseConfirmation(
    const std::string& productId, const std::string& price, Callback<bool> answered)
{
    buildPurchaseConfirmation(productId, price).answered = std::move(answered);
}

void GameSheets::Awake()
{
    Ref<SheetPresenter>& presenter = Platform::Current().sheets;
    // The first presenter stays. A later one, such as a copy in a reloaded scene, destroys its own
    // object and leaves the registration alone.
    if (presenter)
        return GetObject().Destroy();
    presenter = *this;
    GetObject().KeepAcrossScenes();
}
