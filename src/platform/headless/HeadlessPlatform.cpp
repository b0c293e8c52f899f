#include "platform/headless/HeadlessPlatform.h"

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& /*dataDirectory*/)
{
    locale = "en-US";
    time = std::make_unique<ManualTime>();
    host = std::make_unique<HeadlessHost>();
    display = std::make_unique<HeadlessDisplay>();
}
