import QtQuick
import Lettaro

PaginatedSlidesPopup {
    id: root

    slides: [page1, page2, page3]
    pagination: frame.pagination
    titleText: frame.titleText
    descText: frame.descText
    prevButton: frame.prevButton
    nextButtonText: frame.nextButtonText
    anchors.fill: parent

    PagedPopupFrame {
        id: frame

        titleKey: "about_tiles_title"
        onCloseClicked: root.DismissPopup()
        onPreviousClicked: root.Previous()
        onNextClicked: root.Next()

        PaginatedSlide {
            id: page1

            anchors.fill: parent
            translationTitleKey: "about_tiles_1_title"
            translationDescKey: "about_tiles_1_desc"

            Picture {
                anchors.centerIn: parent
                width: 240
                height: 240
                name: Theme.tileDesigns
            }
        }

        PaginatedSlide {
            id: page2

            anchors.fill: parent
            translationTitleKey: "about_tiles_2_title"
            translationDescKey: "about_tiles_2_desc"

            Picture {
                anchors.centerIn: parent
                width: 240
                height: 240
                name: "🎨"
            }
        }

        PaginatedSlide {
            id: page3

            anchors.fill: parent
            translationTitleKey: "about_tiles_3_title"
            translationDescKey: "about_tiles_3_desc"

            Picture {
                anchors.centerIn: parent
                width: 240
                height: 240
                name: "📚"
            }
        }
    }
}
