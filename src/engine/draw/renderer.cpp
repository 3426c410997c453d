/*
 * Puts the batch's plan on the surface. Each frame is prepared before it is drawn: the batch
 * settles its vertices and atlas, new patches go to the page, the surface is cleared, and the
 * quads follow in one call, clipped to the design area. GL names and the page's allocated height
 * persist between frames, with zeros until they are made.
 */
#include "engine/draw/renderer.h"

#include <GLES2/gl2.h>

namespace kelvaro {
namespace {

enum Attribute : GLuint { Position, Texel, Tinting };

// Positions and clip space both count upward from the bottom left: x 200 on a surface 800 wide
// becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
    uniform vec2 surfaceSize;
    uniform vec2 pageSize;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position / surfaceSize * 2.0 - 1.0, 0.0, 1.0);
        place = texel / pageSize;
        tint = color;
    })";

// Medium precision cannot tell the texels of so large a page apart.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D page;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(page, place) * tint;
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint createProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bound locations take effect at linking, so this comes first.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Texel, "texel");
    glBindAttribLocation(program, Tinting, "color");
    glLinkProgram(program);
    return program;
}

GLuint createPage() {
    GLuint page = 0;
    glGenTextures(1, &page);
    glBindTexture(GL_TEXTURE_2D, page);
    // The default minifying filter needs mipmaps; without them the page would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

void feedAttribute(Attribute attribute, GLint count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 255 arrives as 1. With no buffer bound, GL reads the vector's own
    // memory at the draw call, so the vertices must stay put until then.
    glVertexAttribPointer(attribute, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                          sizeof(QuadBatch::Vertex), first);
}

float toFraction(std::uint8_t channel) {
    return static_cast<float>(channel) / kOpaque;
}

} // namespace

void Renderer::draw(const Viewport& viewport, std::initializer_list<const Node*> roots) {
    statistics_ = {};
    batch_.prepare(viewport, roots);
    if (gl_.program == 0) {
        gl_ = {.program = createProgram(), .page = createPage()};
    }
    updatePage();
    clearSurface(viewport.frameSize);
    // An empty vector has no front element to point the attributes at.
    if (!batch_.getVertices().empty()) {
        drawQuads(viewport.frameSize);
    }
}

void Renderer::forgetContext() {
    gl_ = {};
    // A new page starts blank, so the atlas must forget its slots, or vertices would point at
    // texels that were never uploaded there.
    batch_.getAtlas().clear();
}

void Renderer::updatePage() {
    Atlas& atlas = batch_.getAtlas();
    glBindTexture(GL_TEXTURE_2D, gl_.page);
    // Differs on a fresh context, where it is 0, and after the atlas has grown. Allocating
    // discards the old texels, so it must precede the patches.
    if (gl_.pageHeight != atlas.getHeight()) {
        gl_.pageHeight = atlas.getHeight();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Atlas::kWidth, gl_.pageHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    for (const Atlas::Patch& patch : atlas.takePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.data());
    }
}

void Renderer::clearSurface(Size frame) const {
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    // Clearing obeys the scissor test, which an earlier frame's quads leave on; the borders would
    // keep their old pixels.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(toFraction(kInk.red), toFraction(kInk.green), toFraction(kInk.blue), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawQuads(Size frame) {
    const Rect& clip = batch_.getClip();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(clip.y),
              static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are already multiplied by alpha: half-opaque white adds about 0.5 and keeps about
    // half of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(gl_.program);
    glUniform2f(glGetUniformLocation(gl_.program, "surfaceSize"), frame.width, frame.height);
    glUniform2f(glGetUniformLocation(gl_.program, "pageSize"), Atlas::kWidth,
                static_cast<float>(gl_.pageHeight));

    const std::vector<QuadBatch::Vertex>& vertices = batch_.getVertices();
    feedAttribute(Position, 2, GL_FLOAT, &vertices.front().position);
    feedAttribute(Texel, 2, GL_FLOAT, &vertices.front().texel);
    feedAttribute(Tinting, 4, GL_UNSIGNED_BYTE, vertices.front().color.data());
    const auto count = static_cast<GLsizei>(vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++statistics_.drawCalls;
    statistics_.quads += count / QuadBatch::kVerticesPerQuad;
}

} // namespace kelvaro
