#include "framework/system/OvPathFlag.h"

namespace OvReflection {

OvPathFlag::OvPathFlag() {
    itemAdd(u"Absolute", Absolute, u"Construct absolute path");
    itemAdd(u"Relative", Relative, u"Construct relative path");
    itemAdd(u"ExpandEnvVars", ExpandEnvVars,
            u"Try to expand environment variables, like $ENV_VAR, encountered in path");
    itemAdd(u"NativeSeparator", NativeSeparator,
            u"Use platform native path separators when generating path strings");
    itemAdd(u"AppendSeparator", AppendSeparator,
            u"Append separator at the end of the non-empty path, if it does not contain file part");
    itemAdd(u"ExcludeFile", ExcludeFile,
            u"Exclude file name and ext path component when generating path string");
    itemAdd(u"AsIs", AsIs,
            u"Construct path string as-is, relative|absolute|expand vars flags and base path got "
            u"ignored");
    itemAdd(u"Default", Default,
            u"Default flags: create absolute path, expand environment variables, use native path "
            u"separator");
}

} // namespace OvReflection
