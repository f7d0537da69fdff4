/*
 * Declares the paged popup, whose pages come from the template and whose position is a single
 * index. Items that are not REQUIRED may be absent, and LoadSlide tests each of them before use.
 */
#pragma once

#include "foundation/ui/controls/PaginationContainer.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "shell/popups/PopUp.h"
#include "shell/popups/generic/PaginatedSlide.h"

#include <QQmlListProperty>

/// A popup of pages with previous and next buttons; next on the last page, labelled finish, closes it. The hint
/// popups and the feature-unlocked popup are made of it.
class PaginatedSlidesPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<PaginatedSlide> slides READ Slides)
    Q_PROPERTY(PaginationContainer* pagination MEMBER _pagination)
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText)
    Q_PROPERTY(MultiTextTitle* multiTextTitle MEMBER _multiTextTitle)
    Q_PROPERTY(QQuickItem* descText MEMBER _descText)
    Q_PROPERTY(QQuickItem* prevButton MEMBER _prevButton)
    Q_PROPERTY(QQuickItem* nextButtonText MEMBER _nextButtonText REQUIRED)
    Q_PROPERTY(bool capitalLetterTitles MEMBER _capitalLetterTitles)

public:
    // Call it once the pages are in _slides: the pagination gets its count here and is not told of
    // later additions.
    void Initialize();
    Q_INVOKABLE void Previous() { LoadSlide(_currentSlide - 1); }
    Q_INVOKABLE void Next() { LoadSlide(_currentSlide + 1); }
    // Initialize, Previous and Next all come through here. An override has to call this one,
    // because _currentSlide is private and set nowhere else.
    virtual void LoadSlide(int index);
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

    int CurrentSlide() const { return _currentSlide; }
    int MinSlide() const { return 0; }
    // Three pages give 2, and no pages give -1, which is below MinSlide.
    int MaxSlide() const { return int(_slides.size()) - 1; }
    QQmlListProperty<PaginatedSlide> Slides();

protected:
    QList<PaginatedSlide*> _slides;

private:
    QPointer<PaginationContainer> _pagination;
    QPointer<QQuickItem> _titleText;
    QPointer<MultiTextTitle> _multiTextTitle;
    QPointer<QQuickItem> _descText;
    QPointer<QQuickItem> _prevButton;
    QPointer<QQuickItem> _nextButtonText;
    bool _capitalLetterTitles = false;
    int _currentSlide = 0;
};
