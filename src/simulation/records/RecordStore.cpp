/*
 * Passes record texts to and from the preferences and sets damaged ones aside under a second key.
 */
#include "simulation/records/RecordStore.h"

#include "base/Log.h"
#include "platform/Preferences.h"

std::string RecordStore::ReadText(const std::string& key)
{
    return Prefs().GetString(key);
}

void RecordStore::WriteText(const std::string& key, std::string text)
{
    Prefs().SetString(key, std::move(text));
}

void RecordStore::KeepDamaged(const std::string& key, const std::string& problem)
{
    // The copy's key is fixed, so a second damaged "WalletData" replaces the text kept from the
    // first.
    const std::string copyKey = key + ".damaged";
    WriteText(copyKey, ReadText(key));
    Log::Error("The saved record " + key + " is damaged (" + problem + "). Its text is kept under " + copyKey + ".");
}

void RecordStore::Flush()
{
    Log::Guard([] { Prefs().Flush(); });
}
