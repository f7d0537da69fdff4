import QtQuick
import Lettaro

// The handy hint about the Lettaro bonus: two pages.
PaginatedSlidesPopup {
    id: root

    slides: [page1, page2]
    pagination: frame.pagination
    titleText: frame.titleText
    descText: frame.descText
    prevButton: frame.prevButton
    nextButtonText: frame.nextButtonText
    anchors.fill: parent

    PagedPopupFrame {
        id: frame

        titleKey: "hint_lettaro_title"
        onCloseClicked: root.DismissPopup()
        onPreviousClicked: root.Previous()
        onNextClicked: root.Next()

        PaginatedSlide {
            id: page1

            anchors.fill: parent
            translationTitleKey: "hint_lettaro_1_title"
            translationDescKey: "hint_lettaro_1_desc"

            Picture {
                anchors.centerIn: parent
                width: 240
                height: 240
                name: "🌟"
            }
        }

        PaginatedSlide {
            id: page2

            anchors.fill: parent
            translationTitleKey: "hint_lettaro_2_title"
            translationDescKey: "hint_lettaro_2_desc"

            Picture {
                anchors.centerIn: parent
                width: 240
                height: 240
                name: "🎉"
            }
        }
    }
}
