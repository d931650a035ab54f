/*
 * Describes the sprite, type and fill settings as fields, and includes those of Graphic so that
 * colour and raycast flag come along.
 */
#include "engine/ui/Image.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void Image::Describe(Fields<Image>& f) {
    f.Include<Graphic>();
    f.Field("_sprite", &Image::_sprite);
    f.Field("_type", &Image::_type);
    f.Field("_fillMethod", &Image::_fillMethod);
    f.Field("_fillOrigin", &Image::_fillOrigin);
    f.Field("_fillAmount", &Image::_fillAmount);
    f.Field("_fillClockwise", &Image::_fillClockwise);
}

} // namespace Engine
