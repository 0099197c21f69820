#pragma once

#include <string_view>

namespace tib {

/// Logs a pending GL error as `LogKind::glError`. Answers whether there was one.
bool checkGLError(std::string_view function, int line);

}  // namespace tib

#define CHECK_GL_ERROR() ::tib::checkGLError(__func__, __LINE__)
