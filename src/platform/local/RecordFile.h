#pragma once

#include "base/Log.h"
#include "base/json/Json.h"
#include "platform/local/FileStore.h"

#include <system_error>

/// One JSON record in a file of its own. A file that is absent or damaged gives the default record.
template <class Record>
class RecordFile {
public:
    RecordFile(FileStore& files, std::string name) : files(files), name(std::move(name))
    {
        try {
            record = Json::FromJson<Record>(files.Read(this->name).value_or("{}"));
        } catch (const JsonError& error) {
            Log::Warning(this->name + " is damaged and starts afresh: " + error.what());
        }
    }

    const Record* operator->() const { return &record; }

    /// Applies `change` to the record and the file, or to neither.
    template <class Change>
    bool TryCommit(Change change)
    {
        Record changed = record;
        change(changed);
        if (!TryWrite(changed))
            return false;
        record = std::move(changed);
        return true;
    }

    /// Applies `change` to the record, and to the file if that can be written.
    template <class Change>
    void Update(Change change)
    {
        change(record);
        TryWrite(record);
    }

private:
    bool TryWrite(const Record& written)
    {
        try {
            files.Write(name, Json::ToJson(written));
            return true;
        } catch (const std::system_error& error) {
            Log::Warning("Cannot write " + name + ": " + error.code().message());
            return false;
        }
    }

    FileStore& files;
    std::string name;
    Record record;
};
