/*
 * Supplies module version information and formats versions as text. Only a TModuleInfo whose path
 * equals the running executable's path gets version information, with both file and product
 * version set to the build version. For any other path VersionInfo is null and ModuleVersion is
 * empty.
 */
#include "Hardware/Utils/ModuleInfo.h"

#include "Common/Check.h"
#include "Hardware/Utils/RuntimeError.h"

#include <filesystem>

namespace Zelmar {

TFileVersion BuildVersion() {
  return {ZELMAR_VERSION_MAJOR, ZELMAR_VERSION_MINOR, ZELMAR_VERSION_PATCH, ZELMAR_VERSION_BUILD};
}

int TModuleVersionInfo::CompareVersions(const TFileVersion& A, const TFileVersion& B) {
  // The uint16_t fields are promoted to int before subtracting, so 1 minus 3 yields -2 rather than
  // wrapping.
  if (A.FMajor != B.FMajor) return A.FMajor - B.FMajor;
  if (A.FMinor != B.FMinor) return A.FMinor - B.FMinor;
  return A.FRelease - B.FRelease;
}

std::string TModuleVersionInfo::VersionToString(const TFileVersion& AVersion,
                                                TFileVersionReleaseConversionOption AReleaseOption,
                                                TFileVersionBuildConversionOption ABuildOption) {
  std::string Text = std::to_string(AVersion.FMajor) + "." + std::to_string(AVersion.FMinor);
  if (AReleaseOption == fvrcoInclude ||
      (AReleaseOption == fvrcoIncludeIfNotZero && AVersion.FRelease != 0))
    Text += "." + std::to_string(AVersion.FRelease);
  const bool IfNotZero =
      ABuildOption == fvbcoIncludeIfNotZero || ABuildOption == fvbcoIncludeIfNotZeroAsBuildString;
  // With version 2.1.0 build 45 and the options ModuleVersion passes, the zero release is dropped
  // and the build is appended below, giving "2.1 (Build 45)". With build 0 the text stays "2.1".
  if (ABuildOption == fvbcoDoNotInclude || (IfNotZero && AVersion.FBuild == 0)) return Text;
  if (ABuildOption == fvbcoInclude || ABuildOption == fvbcoIncludeIfNotZero)
    Text += "." + std::to_string(AVersion.FBuild);
  else
    Text += " (Build " + std::to_string(AVersion.FBuild) + ")";
  return Text;
}

std::string TModuleInfo::OwnExecutablePath() {
  std::error_code Error;
  // A failure is passed to RaiseOSError with the error code's value.
  auto Path = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error) RaiseOSError(Error.value());
  return Path.string();
}

TModuleInfo::TModuleInfo(std::string AModulePath) : FModulePath(std::move(AModulePath)) {
  // This is a plain string compare, so a different spelling of the executable's path gets no
  // version information.
  if (FModulePath == OwnExecutablePath()) FVersionInfo.emplace(BuildVersion(), BuildVersion());
}

TModuleInfo& TModuleInfo::GetInstance() {
  // Created once under concurrent first use (a failure lets the next caller retry); never
  // destroyed, so no exit-time destructor races a worker that still traces.
  static TModuleInfo* const Instance = new TModuleInfo(OwnExecutablePath());
  return *Instance;
}

std::unique_ptr<TModuleInfo> TModuleInfo::CreateByPath(const std::string& AModulePath) {
  ZCHECK(!AModulePath.empty());
  return std::unique_ptr<TModuleInfo>(new TModuleInfo(AModulePath));
}

std::string TModuleInfo::ModuleVersion() const {
  if (!FVersionInfo) return {};
  return TModuleVersionInfo::VersionToString(FVersionInfo->FileVersion(), fvrcoIncludeIfNotZero,
                                             fvbcoIncludeIfNotZeroAsBuildString);
}

} // namespace Zelmar
