// A one-line text entry. A click focuses it; while focused it takes typed characters from
// the keys of eng::Input (the digits 0-9 for the Integer content type, which is the only
// one so far), Backspace deletes the last one, and Return or a press elsewhere ends the
// edit and runs onEndEdit with the text. The text is shown in a child Text (textComponent),
// or a placeholder text while empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;

enum class ContentType { Integer };

class InputField : public Selectable, public PointerClickHandler {
public:
    using Handler = std::function<void(const std::string&)>;

    ContentType contentType = ContentType::Integer;
    int characterLimit = 9;  // 0: no limit
    Handle<Text> textComponent;
    Handle<Text> placeholder;

    const std::string& text() const { return text_; }
    void setText(std::string t);  // kept to the content type; runs no handler
    bool isFocused() const { return focused_; }
    void focus();
    void endEdit();  // runs onEndEdit when focused

    void onValueChanged(Handler h) { changed_.push_back(std::move(h)); }
    void onEndEdit(Handler h) { ended_.push_back(std::move(h)); }

    void onPointerClick(PointerEventData& e) override;

protected:
    void update() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    bool accepts(char c) const;
    void type(char c);
    void show();
    void notify(std::vector<Handler>& hs);

    std::string text_;
    bool focused_ = false;
    std::vector<Handler> changed_, ended_;
};

}  // namespace eng
