// OpenGL ES 2.0, for the few sources that call it. No header includes this.
#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
