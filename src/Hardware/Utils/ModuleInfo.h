#pragma once
// Module and version information. The program's version comes from the build (the
// ZELMAR_VERSION_* definitions); other files carry none.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zelmar {

struct TFileVersion {
  std::uint16_t FMajor = 0;
  std::uint16_t FMinor = 0;
  std::uint16_t FRelease = 0;
  std::uint16_t FBuild = 0;
  friend bool operator==(const TFileVersion&, const TFileVersion&) = default;
};

enum class TFileVersionReleaseConversionOption : std::uint8_t {
  fvrcoDoNotInclude,
  fvrcoIncludeIfNotZero,
  fvrcoInclude
};
using enum TFileVersionReleaseConversionOption;

enum class TFileVersionBuildConversionOption : std::uint8_t {
  fvbcoDoNotInclude,
  fvbcoIncludeIfNotZero,
  fvbcoInclude,
  fvbcoIncludeIfNotZeroAsBuildString,
  fvbcoIncludeAsBuildString
};
using enum TFileVersionBuildConversionOption;

// The version this program was built as.
TFileVersion BuildVersion();

class TModuleVersionInfo {
public:
  TModuleVersionInfo(const TFileVersion& AFileVersion, const TFileVersion& AProductVersion)
      : FFileVersion(AFileVersion), FProductVersion(AProductVersion) {}

  const TFileVersion& FileVersion() const { return FFileVersion; }
  const TFileVersion& ProductVersion() const { return FProductVersion; }

  // Major, minor, then release differences; the build is not compared. Negative: A is older.
  static int CompareVersions(const TFileVersion& A, const TFileVersion& B);
  // "major.minor", then the release and build as the options say (1.68, 2.1.3 (Build 45)).
  static std::string VersionToString(const TFileVersion& AVersion,
                                     TFileVersionReleaseConversionOption AReleaseOption,
                                     TFileVersionBuildConversionOption ABuildOption);

private:
  TFileVersion FFileVersion;
  TFileVersion FProductVersion;
};

class TModuleInfo {
public:
  // The running program's own module, created on first use, never destroyed.
  static TModuleInfo& GetInstance();
  // AModulePath must not be empty (assertion). Version information only for the program itself.
  static std::unique_ptr<TModuleInfo> CreateByPath(const std::string& AModulePath);

  const std::string& ModulePath() const { return FModulePath; }
  // None when the module has no version information.
  const TModuleVersionInfo* VersionInfo() const { return FVersionInfo ? &*FVersionInfo : nullptr; }
  // The file version as "1.0 (Build 1)", or empty without version information.
  std::string ModuleVersion() const;

  // The full path of the running executable.
  static std::string OwnExecutablePath();

private:
  explicit TModuleInfo(std::string AModulePath);

  std::string FModulePath;
  std::optional<TModuleVersionInfo> FVersionInfo;
};

} // namespace Zelmar
