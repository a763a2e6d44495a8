// Owns one GL object. It can be dropped on any thread, or after the context has gone.
#pragma once

namespace vellory {

class GLName {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program };

    GLName() = default;
    /// Makes a new object. Main thread only.
    explicit GLName(Kind kind);
    GLName(GLName&& other) noexcept;
    GLName& operator=(GLName&& other) noexcept;
    ~GLName();

    /// 0 when there is no object, or its context has gone.
    unsigned get() const;
    explicit operator bool() const { return get() != 0; }

    /// Deletes the objects dropped since the last call. Main thread only.
    static void deleteDropped();
    /// The context is about to go, and takes every object with it.
    static void forgetAll();

private:
    Kind m_kind = Kind::Texture;
    unsigned m_name = 0;
    unsigned m_context = 0;
};

} // namespace vellory
