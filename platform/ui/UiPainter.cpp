/*
 * Draws shapes as plain quads whose look is worked out in the fragment shader, with one program
 * for each kind of shape. A batch starts with begin(), which sets blending, depth and the shared
 * uniforms; the shape methods then choose a program, fill in its own uniforms and hand over to
 * quad(). Shapes write no depth, so a later one covers an earlier one, and setPlane() only decides
 * whether the scene can hide them. endFrame() closes the count of draw calls gathered over the
 * frame's batches.
 */
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace {

constexpr float kSmallestText = 11.0f;

// No vertex buffer is read: vertex numbers 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1,
// 1), and uBox places them. Pixel (0, 0) becomes (-1, 1), the top left in GL's terms. vLocal is in
// pixels from the box's centre, +y down.
constexpr std::string_view kVertex = R"(
uniform vec4 uBox;
uniform vec2 uWindow;
uniform float uDepth;
out vec2 vLocal;
out vec2 vUnit;
void main() {
    vec2 unit = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vec2 pixel = uBox.xy + unit * uBox.zw;
    vLocal = (unit - 0.5) * uBox.zw;
    vUnit = unit;
    vec2 ndc = vec2(pixel.x / uWindow.x * 2.0 - 1.0, 1.0 - pixel.y / uWindow.y * 2.0);
    gl_Position = vec4(ndc, uDepth, 1.0);
}
)";

// One source, five programs (BOX, TEXT, RING, TICK, PADLOCK): a software renderer runs every
// branch of a shader, so each kind of shape gets only its own code. Boxes and icons are distance
// fields, edged and bordered alike.
constexpr std::string_view kFragment = R"(
in vec2 vLocal;
in vec2 vUnit;
uniform vec4 uBox;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform vec4 uBorder;
uniform float uBorderWidth;
uniform float uRadius;
uniform float uFill;
uniform sampler2D uTexture;
out vec4 fragColour;
float roundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
float segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a;
    vec2 ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
void main() {
    vec2 halfSize = uBox.zw * 0.5;
#if defined(TEXT)
    fragColour = vec4(uTop.rgb, uTop.a * texture(uTexture, vUnit).a);
#elif defined(RING)
    float outer = min(halfSize.x, halfSize.y);
    float distance = length(vLocal);
    float inside = clamp(outer - distance, 0.0, 1.0) * clamp(distance - outer * 0.68, 0.0, 1.0);
    float turn = fract(atan(vLocal.x, -vLocal.y) / 6.2831853 + 1.0);
    vec4 colour = turn <= uFill ? uTop : uBottom;
    fragColour = vec4(colour.rgb, colour.a * inside);
#else
    // Icons are drawn in units of the box's shorter side, +y down, centred.
    float unit = min(uBox.z, uBox.w);
    vec2 p = vLocal / unit;
#if defined(TICK)
    float stroke = min(segment(p, vec2(-0.3, 0.0), vec2(-0.1, 0.2)),
                       segment(p, vec2(-0.1, 0.2), vec2(0.3, -0.22)));
    float edge = (stroke - 0.08) * unit;
#elif defined(PADLOCK)
    float body = roundedBox(p - vec2(0.0, 0.14), vec2(0.32, 0.24), 0.07);
    // The shackle: a half ring over two legs that run down into the body.
    vec2 s = p - vec2(0.0, -0.12);
    float bend = s.y < 0.0 ? abs(length(s) - 0.2)
                           : length(vec2(abs(s.x) - 0.2, max(s.y - 0.14, 0.0)));
    float keyhole = min(length(p - vec2(0.0, 0.1)) - 0.055,
                        segment(p, vec2(0.0, 0.1), vec2(0.0, 0.23)) - 0.025);
    float edge = max(min(body, bend - 0.06), -keyhole) * unit;
#else
    float edge = roundedBox(vLocal, halfSize, uRadius);
#endif
    vec4 fill = mix(uTop, uBottom, vUnit.y);
    vec4 colour = mix(uBorder, fill, clamp(-edge - uBorderWidth + 0.5, 0.0, 1.0));
    fragColour = vec4(colour.rgb, colour.a * clamp(0.5 - edge, 0.0, 1.0));
#endif
}
)";

}  // namespace

UiPainter::UiPainter(Log& log)
    : boxes_(kVertex, kFragment, "#define BOX\n"),
      rings_(kVertex, kFragment, "#define RING\n"),
      letters_(kVertex, kFragment, "#define TEXT\n"),
      ticks_(kVertex, kFragment, "#define TICK\n"),
      padlocks_(kVertex, kFragment, "#define PADLOCK\n"),
      texts_(log) {
    // It holds no attributes, but a core profile draws nothing without a vertex array bound.
    glGenVertexArrays(1, &vertexArray_);
}

UiPainter::~UiPainter() { glDeleteVertexArrays(1, &vertexArray_); }

void UiPainter::begin(glm::vec2 window, glm::ivec2 target) {
    glViewport(0, 0, target.x, target.y);
    glDepthMask(GL_FALSE);
    // Flipping y makes the quad's corners run clockwise, which GL takes for a back face by
    // default.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 over an opaque target gives 0.5 + 1 * 0.5 = 1, where
    // GL_SRC_ALPHA for both would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GlProgram* program : programs()) {
        // glUniform sets the program in use, so each one has to be bound in turn.
        program->use();
        glUniform2f(program->uniform("uWindow"), window.x, window.y);
        glUniform1i(program->uniform("uTexture"), 0);
    }
    setPlane(std::nullopt);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
}

void UiPainter::setPlane(std::optional<float> depth) {
    if (depth) {
        glEnable(GL_DEPTH_TEST);
        // A plane at the far end still covers the sky, which lies on it.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    for (const GlProgram* program : programs()) {
        program->use();
        glUniform1f(program->uniform("uDepth"), depth.value_or(0.0f));
    }
}

void UiPainter::box(const PixelBox& where, const BoxStyle& style) {
    // A radius above half the shorter side would spoil the distance field: 16 on a 40 x 20 box
    // becomes 10, which gives round ends.
    const float radius = std::min(style.radius, std::min(where.size.x, where.size.y) / 2);
    useStyle(boxes_, style);
    glUniform1f(boxes_.uniform("uRadius"), radius);
    quad(boxes_, where);
}

void UiPainter::icon(const PixelBox& where, Icon icon, const BoxStyle& style) {
    const GlProgram& program = icon == Icon::Tick ? ticks_ : padlocks_;
    useStyle(program, style);
    quad(program, where);
}

// Leaves `program` in use, which the caller's further uniforms and quad() depend on.
void UiPainter::useStyle(const GlProgram& program, const BoxStyle& style) {
    program.use();
    glUniform4fv(program.uniform("uTop"), 1, glm::value_ptr(style.top));
    glUniform4fv(program.uniform("uBottom"), 1, glm::value_ptr(style.bottom));
    glUniform4fv(program.uniform("uBorder"), 1, glm::value_ptr(style.border));
    glUniform1f(program.uniform("uBorderWidth"), style.borderWidth);
}

// The two colours travel in the gradient's uniforms, but the shader picks one by angle: with
// `fill` 0.25 the filled part runs from the top to the right-hand side.
void UiPainter::ring(const PixelBox& where, float fill, glm::vec4 filled, glm::vec4 empty) {
    rings_.use();
    glUniform4fv(rings_.uniform("uTop"), 1, glm::value_ptr(filled));
    glUniform4fv(rings_.uniform("uBottom"), 1, glm::value_ptr(empty));
    glUniform1f(rings_.uniform("uFill"), fill);
    quad(rings_, where);
}

void UiPainter::text(const PixelBox& where, const std::string& text, glm::vec4 colour,
                     float largest) {
    this->text(where, text, text, colour, largest);
}

void UiPainter::text(const PixelBox& where, const std::string& text, const std::string& sizedFor,
                     glm::vec4 colour, float largest) {
    // A width under one pixel would turn into a wrap of 0, which means one line.
    if (text.empty() || where.size.x < 1.0f) return;
    float size = std::max(largest, kSmallestText);
    int wrap = 0;
    // Shrink until the text fits: on one line in a box one line high (a button), wrapped onto
    // as many lines as a taller box holds (a message).
    for (;; size *= 0.9f) {
        const glm::vec2 line = texts_.measure(sizedFor, static_cast<int>(size));
        if (line.x <= where.size.x) break;
        const bool tall = where.size.y >= 2.5f * line.y;
        // Counts on lines only 90% full, as words seldom end right at the edge: 500 pixels of text
        // in a box 200 wide need 3 lines, which at 20 high fit a box 80 high.
        const float lines = std::ceil(line.x / (where.size.x * 0.9f));
        // The last test ends the loop: when one more step would fall below kSmallestText, the text
        // is wrapped at this size whether or not its lines fit the height.
        if ((tall && lines * line.y <= where.size.y) || size * 0.9f < kSmallestText) {
            wrap = static_cast<int>(where.size.x);
            break;
        }
    }
    const TextTextures::Text* rendered = texts_.get(text, static_cast<int>(size), wrap);
    if (!rendered) return;
    // A text on its way to `sizedFor` starts where all of it will stand, so it grows in place.
    const TextTextures::Text* whole =
        sizedFor == text ? rendered : texts_.get(sizedFor, static_cast<int>(size), wrap);
    const glm::vec2 block = whole ? whole->size : rendered->size;
    // Whole pixels keep the letters sharp, as texels then line up with pixels when the target is
    // as large as the window.
    const glm::vec2 corner = glm::round(where.centre() - block * 0.5f);
    glBindTexture(GL_TEXTURE_2D, rendered->texture);
    letters_.use();
    // The shadow goes first, under the letters, and fades with the text's own alpha. At size 32 it
    // lies 2 pixels down and right.
    const float drop = std::max(1.0f, size / 16.0f);
    glUniform4f(letters_.uniform("uTop"), 0.0f, 0.0f, 0.0f, 0.45f * colour.a);
    quad(letters_, {corner + glm::vec2(drop), rendered->size});
    glUniform4fv(letters_.uniform("uTop"), 1, glm::value_ptr(colour));
    quad(letters_, {corner, rendered->size});
}

void UiPainter::end() {
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // A depth clear obeys the mask too, so leaving it off would carry old depths into the next
    // frame.
    glDepthMask(GL_TRUE);
}

void UiPainter::endFrame() {
    texts_.endFrame();
    frameDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
}

void UiPainter::quad(const GlProgram& program, const PixelBox& where) {
    glUniform4f(program.uniform("uBox"), where.min.x, where.min.y, where.size.x, where.size.y);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawCalls_;
}
