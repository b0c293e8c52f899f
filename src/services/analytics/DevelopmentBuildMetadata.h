#pragma once

#include <string>

/// Which kind of build runs, and which version it goes by.
namespace DevelopmentBuildMetadata {

constexpr const char* EditorVersion = "editor";
constexpr const char* ReleaseVersion = "release";
constexpr const char* UnknownVersion = "unknown";

/// "development" or "release".
std::string GetBuildType();
std::string GetAnalyticsVersion();
/// For the player's eyes.
std::string GetDisplayVersion();
std::string ReadPlatformDevelopmentVersion();

std::string ResolveBuildType(bool isDebugBuild);
std::string ResolveAnalyticsVersion(bool isDebugBuild, bool isEditor, const std::string& developmentVersion);
std::string ResolveDisplayVersion(
    bool isDebugBuild, bool isEditor, const std::string& publicVersion, const std::string& developmentVersion);

} // namespace DevelopmentBuildMetadata
