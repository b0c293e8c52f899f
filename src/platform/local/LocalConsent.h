#pragma once

#include "platform/local/LocalService.h"
#include "platform/local/OpenSheet.h"
#include "platform/local/RecordFile.h"
#include "platform/services/ConsentManager.h"

/// Asks every player once, remembers the answer, and offers to change it from then on.
class LocalConsent : public ConsentManager, LocalService {
public:
    static constexpr const char* File = "consent.json";

    explicit LocalConsent(LocalPlatform& platform);

    ConsentStatus GetConsentStatus() const override;
    PrivacyOptionsStatus GetPrivacyOptionsStatus() const override;
    void RequestConsentInfoUpdate(const ConsentRequest& request) override;
    void LoadAndShowConsentFormIfRequired() override;
    void ShowPrivacyOptionsForm() override;

    /// Whether the player allows personalised ads; nothing before they have said.
    std::optional<bool> GetAnswer() const;

    /// Notices a form that has gone.
    void Poll();

private:
    struct Record {
        bool answered = false;
        bool allowed = false;

        template <class Visitor>
        void Fields(Visitor& visit)
        {
            visit("answered", answered);
            visit("allowed", allowed);
        }
    };

    std::optional<ConsentError> FindObstacle() const;
    void Conclude(std::optional<bool> allowed);
    void Dismiss(std::optional<ConsentError> error);

    RecordFile<Record> record;
    bool updated = false;
    std::optional<OpenSheet> form;
};
