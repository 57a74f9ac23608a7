#pragma once
// What the two ztpack fuzz targets share: `ztpack build` run on a manifest
// in the scratch folder, beside a small picture, sound and palette; the
// tool's own refusals (ToolError) are answers, not findings.

#include <string>

namespace zfuzz {

// Builds a library from `manifest` (the text of the manifest file).
void BuildFromManifest(const std::string& manifest);

}  // namespace zfuzz
