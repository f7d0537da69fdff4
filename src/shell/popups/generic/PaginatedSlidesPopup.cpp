/*
 * Steps through the pages of a paged popup. Every move goes through LoadSlide, which sets the
 * buttons, shows one page and hides the others, and writes that page's texts.
 */
#include "shell/popups/generic/PaginatedSlidesPopup.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(PaginatedSlide)
QML_TYPE(PaginatedSlidesPopup)

QQmlListProperty<PaginatedSlide> PaginatedSlidesPopup::Slides()
{
    return QQmlListProperty<PaginatedSlide>(this, &_slides);
}

void PaginatedSlidesPopup::Initialize()
{
    if (_pagination)
        _pagination->Initialize(int(_slides.size()));
    _currentSlide = 0;
    LoadSlide(0);
}

void PaginatedSlidesPopup::LoadSlide(int index)
{
    _currentSlide = index;
    if (_prevButton)
        _prevButton->setVisible(_currentSlide != 0);
    // With three pages, index 2 gets the finish label, since 2 + 1 == 3.
    _nextButtonText->setProperty(
        "text", WithoutMarkup(Texts::Get(index + 1 == _slides.size() ? "paginated_popup_finish" : "next_button")));
    // Next on the last of three pages arrives here with 3. The return matters: _slides has no such
    // entry, and the dismissal destroys the current popup.
    if (index >= _slides.size()) {
        DismissPopup();
        return;
    }
    if (_pagination)
        _pagination->GoToIndex(_currentSlide);
    for (qsizetype page = 0; page < _slides.size(); ++page)
        _slides[page]->SetActive(page == _currentSlide);
    // A negative index has no page to read, so the texts stay as they were.
    if (_currentSlide < 0)
        return;
    const PaginatedSlide* shown = _slides[_currentSlide];
    QString title = WithoutMarkup(Texts::Get(shown->TranslationTitleKey()));
    if (_capitalLetterTitles)
        title = title.toUpper();
    if (_titleText)
        _titleText->setProperty("text", title);
    if (_multiTextTitle)
        _multiTextTitle->SetText(title);
    if (_descText)
        _descText->setProperty("text", WithoutMarkup(Texts::Get(shown->TranslationDescKey())));
}

void PaginatedSlidesPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}
