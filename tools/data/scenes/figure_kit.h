// The jointed figure from which every sprite is made: any costume can take any pose.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "framework/base/geometry.h"
#include "tools/data/picture/picture_kit.h"
#include "tools/data/world/field.h"

namespace tessaral::tools {

class FigureKit {
public:
    explicit FigureKit(const std::filesystem::path& data_folder);

    /// The figure faces right and stands on the middle of the lower edge.
    Image Render(const std::string& costume, const std::string& pose, Point size) const;

private:
    PictureKit parts_;
    Field figures_;
};

}  // namespace tessaral::tools
