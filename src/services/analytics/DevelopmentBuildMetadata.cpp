/*
 * Supplies the build type and the version strings used for analytics and display. The getters pass
 * the build constants and the application version to the Resolve functions, whose results depend
 * on their arguments alone.
 */
#include "services/analytics/DevelopmentBuildMetadata.h"

#include "engine/Application.h"

namespace DevelopmentBuildMetadata {
namespace {

constexpr bool IsDebugBuild = QUORVANE_DEVELOPMENT_BUILD;
constexpr bool IsEditor = false;

} // namespace

std::string GetBuildType()
{
    return ResolveBuildType(IsDebugBuild);
}

std::string GetAnalyticsVersion()
{
    return ResolveAnalyticsVersion(IsDebugBuild, IsEditor, ReadPlatformDevelopmentVersion());
}

std::string GetDisplayVersion()
{
    return ResolveDisplayVersion(IsDebugBuild, IsEditor, Application::GetVersion(), ReadPlatformDevelopmentVersion());
}

std::string ReadPlatformDevelopmentVersion()
{
    return Application::GetVersion();
}

std::string ResolveBuildType(bool isDebugBuild)
{
    return isDebugBuild ? "development" : "release";
}

std::string ResolveAnalyticsVersion(bool isDebugBuild, bool isEditor, const std::string& developmentVersion)
{
    // The editor goes first, so a debug build in the editor still gives "editor".
    if (isEditor)
        return EditorVersion;
    // Release builds share one label here, whatever their version number.
    if (!isDebugBuild)
        return ReleaseVersion;
    return developmentVersion.empty() ? UnknownVersion : developmentVersion;
}

std::string ResolveDisplayVersion(
    bool isDebugBuild, bool isEditor, const std::string& publicVersion, const std::string& developmentVersion)
{
    // All three conditions must hold for the development version. A debug build outside the editor
    // with public version "1.2" and an empty development version gives "1.2".
    return isDebugBuild && !isEditor && !developmentVersion.empty() ? developmentVersion : publicVersion;
}

} // namespace DevelopmentBuildMetadata
