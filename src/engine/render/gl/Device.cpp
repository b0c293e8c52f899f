/*
 * Recognises Mesa's software renderer by the name that the current context reports.
 */
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <string_view>

bool IsSoftwareRasteriser()
{
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}
