#pragma once

#include "engine/HeadlessRun.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

/// A running application with an empty scene. A logged error fails the test unless the test takes it.
class EngineTest : public testing::Test, public HeadlessRun {
protected:
    EngineTest() { Launch(); }

    ~EngineTest() override { EXPECT_THAT(GetErrors(), testing::IsEmpty()); }

    static GameObject& Root() { return World::Current().GetSceneRoot(); }

    /// The texts logged at that level, which are then forgotten.
    std::vector<std::string> TakeLog(LogLevel level)
    {
        std::vector<std::string> texts;
        std::erase_if(log, [&](const LogEntry& entry) {
            if (entry.level == level)
                texts.push_back(entry.text);
            return entry.level == level;
        });
        return texts;
    }
};
