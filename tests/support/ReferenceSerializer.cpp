/*
 * Runs the reference serializer under mono for tests that compare save formats. The build defines
 * the path of the tool when it could be built; without it, Run starts nothing and returns a
 * failure. Tests can ask Missing first and show its text.
 */
#include "support/ReferenceSerializer.h"

namespace testsupport {

namespace {

#ifdef BRINEWICK_MONO
const char* const MONO = BRINEWICK_MONO;
#else
const char* const MONO = "mono";
#endif

std::string FindMissing() {
#ifndef BRINEWICK_REFERENCE_SERIALIZER
  return "the reference serializer was not built: mcs was not found when configuring "
         "(scripts/install-deps.sh installs mono-mcs)";
#else
  if (!std::filesystem::exists(BRINEWICK_REFERENCE_SERIALIZER)) {
    return std::string("the reference serializer is missing at ") + BRINEWICK_REFERENCE_SERIALIZER;
  }
  // A trial run shows that mono starts and that it can run the tool, which the file check above
  // cannot tell.
  Subprocess::Result states = Subprocess::Run({MONO, BRINEWICK_REFERENCE_SERIALIZER, "states"});
  if (states.exitCode != 0) {
    return std::string(
               "mono cannot run the reference serializer (scripts/install-deps.sh installs "
               "mono-runtime): ") +
           MONO + ": " + states.err;
  }
  return "";
#endif
}

}  // namespace

const std::string& ReferenceSerializer::Missing() {
  // The static keeps the first answer for the whole process, so the trial run happens once however
  // many tests ask.
  static const std::string missing = FindMissing();
  return missing;
}

Subprocess::Result ReferenceSerializer::Write(const std::string& state, const std::filesystem::path& out) {
  return Run({"write", state, out.string()});
}

Subprocess::Result ReferenceSerializer::Read(const std::filesystem::path& file) { return Run({"read", file.string()}); }

Subprocess::Result ReferenceSerializer::Run(const std::vector<std::string>& args) {
#ifdef BRINEWICK_REFERENCE_SERIALIZER
  std::vector<std::string> argv = {MONO, BRINEWICK_REFERENCE_SERIALIZER};
  argv.insert(argv.end(), args.begin(), args.end());
  return Subprocess::Run(argv);
#else
  (void)args;
  // Has the shape of a program that could not start: exit code -1, with the reason in the error
  // text.
  return {-1, "", Missing()};
#endif
}

}  // namespace testsupport
