// A document's text object. Its text is usually a text key; its style redraws it whenever that changes.
#pragma once

#include "export/InteractiveSprite.h"

namespace quorvane {

class ExporterTextField : public InteractiveSprite {
public:
    const std::string& text() const { return _text; }

    /// Raises `Event::CHANGE` if the text is a different one.
    void setText(std::string text) {
        if (text != _text) {
            _text = std::move(text);
            dispatchEvent(Event(Event::CHANGE));
        }
    }

private:
    std::string _text;
};

} // namespace quorvane
