#pragma once

namespace drav {

class Button;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;

}  // namespace drav
