/*
 * Makes GL objects and puts off their deletion, so that an owner may be destroyed on a thread
 * without a context. The destructor merely queues the name under a mutex, and deleteDropped later
 * empties the queue with the real GL calls. Each name remembers the number of the context it was
 * made in. forgetAll raises the current number, after which older names read as 0 and are no
 * longer queued.
 */
#include "engine/render/GLName.h"

#include "engine/core/Immortal.h"
#include "engine/render/GL.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace vellory {

namespace {

struct Dropped {
    std::mutex mutex;
    std::vector<std::pair<GLName::Kind, GLuint>> names;
};

// Starts at 1 so that the 0 in a default-made GLName does not match it.
std::atomic<unsigned> s_context{1};

void deleteObject(GLName::Kind kind, GLuint name)
{
    switch (kind) {
    case GLName::Kind::Texture: return glDeleteTextures(1, &name);
    case GLName::Kind::Buffer: return glDeleteBuffers(1, &name);
    case GLName::Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
    case GLName::Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
    case GLName::Kind::Program: return glDeleteProgram(name);
    }
}

} // namespace

GLName::GLName(Kind kind) : m_kind(kind), m_context(s_context)
{
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &m_name); break;
    case Kind::Buffer: glGenBuffers(1, &m_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case Kind::Program: m_name = glCreateProgram(); break;
    }
}

GLName::GLName(GLName&& other) noexcept
{
    *this = std::move(other);
}

// The swap leaves the former object in `other`, whose destructor queues it in due course.
GLName& GLName::operator=(GLName&& other) noexcept
{
    std::swap(m_kind, other.m_kind);
    std::swap(m_name, other.m_name);
    std::swap(m_context, other.m_context);
    return *this;
}

GLName::~GLName()
{
    if (m_name == 0)
        return;
    Dropped& dropped = immortal<Dropped>();
    const std::lock_guard lock(dropped.mutex);
    // Compared under the lock that forgetAll holds while raising the number; otherwise a name from
    // the old context could enter the queue just after it was emptied.
    if (m_context == s_context)
        dropped.names.emplace_back(m_kind, m_name);
}

unsigned GLName::get() const
{
    return m_context == s_context ? m_name : 0;
}

void GLName::deleteDropped()
{
    Dropped& dropped = immortal<Dropped>();
    const std::lock_guard lock(dropped.mutex);
    for (const auto& [kind, name] : dropped.names)
        deleteObject(kind, name);
    dropped.names.clear();
}

void GLName::forgetAll()
{
    Dropped& dropped = immortal<Dropped>();
    const std::lock_guard lock(dropped.mutex);
    dropped.names.clear();
    ++s_context;
}

} // namespace vellory
