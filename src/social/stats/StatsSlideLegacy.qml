import QtQuick
import Lettaro

// The older statistics page: the player, the follow buttons and the flat list of numbers, with an error panel for an
// answer that never came.
StatsSlideLegacyScript {
    id: root

    anchors.fill: parent
    playerPicture: picture
    playerName: name
    levelText: level
    experienceBar: experience
    addFriendParent: addGroup
    removeFriendParent: removeGroup
    acceptFriendParent: acceptGroup
    rejectFriendParent: rejectGroup
    pendingFriendParent: pendingGroup
    errorPanel: error
    loadingPanel: loading
    pieChart: pie
    bestWordTiles: wordTiles
    statTexts: content

    SlideFrame {
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Flickable {
            anchors.fill: parent
            contentHeight: content.height + 80
            boundsBehavior: Flickable.DragOverBounds
            clip: true

            Column {
                id: content

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Panel {
                    width: parent.width
                    height: 330

                    Row {
                        x: 28
                        y: 24
                        spacing: 24

                        OutroOpponentAvatar {
                            id: picture

                            width: 150
                            height: 150
                        }

                        Column {
                            spacing: 10

                            TitleLabel {
                                id: name

                                width: 440
                                color: Theme.ink
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                            }

                            Row {
                                spacing: 14

                                Label {
                                    textKey: "stats_level"
                                    color: Theme.inkSoft
                                }

                                Label {
                                    id: level

                                    text: "1"
                                    color: Theme.violet
                                }
                            }

                            Bar {
                                id: experience

                                width: 300
                                height: 24
                            }
                        }
                    }

                    Row {
                        x: 28
                        y: 200
                        spacing: 16

                        Item {
                            id: addGroup

                            width: 300
                            height: Theme.buttonHeight

                            SecondaryButton {
                                objectName: "legacyFollow"
                                anchors.fill: parent
                                textKey: "stats_follow"
                                onClicked: root.AddFriend()
                            }
                        }

                        Item {
                            id: removeGroup

                            width: 300
                            height: Theme.buttonHeight

                            SecondaryButton {
                                objectName: "legacyUnfollow"
                                anchors.fill: parent
                                textKey: "stats_unfollow"
                                onClicked: root.RemoveFriend()
                            }
                        }

                        // Two-way requests have made way for follows; their buttons stay hidden.
                        Item {
                            id: acceptGroup

                            visible: false
                            width: 300
                            height: Theme.buttonHeight

                            PrimaryButton {
                                anchors.fill: parent
                                textKey: "stats_accept_friend"
                            }
                        }

                        Item {
                            id: rejectGroup

                            visible: false
                            width: 300
                            height: Theme.buttonHeight

                            DangerButton {
                                anchors.fill: parent
                                textKey: "stats_reject_friend"
                            }
                        }

                        Item {
                            id: pendingGroup

                            visible: false
                            width: 300
                            height: Theme.buttonHeight

                            Label {
                                anchors.centerIn: parent
                                textKey: "stats_pending_friend"
                                color: Theme.inkSoft
                            }
                        }
                    }
                }

                Panel {
                    width: parent.width
                    height: numbers.height + 56

                    Column {
                        id: numbers

                        x: 28
                        y: 24
                        width: parent.width - 56
                        spacing: 4

                        Row {
                            width: parent.width
                            spacing: 28

                            StatsPie {
                                id: pie

                                width: 180
                                height: 180
                            }

                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 208

                                StatsRow { labelKey: "stats_wins"; valueName: "totalwins" }
                                StatsRow { labelKey: "stats_losses"; valueName: "totallosses" }
                                StatsRow { labelKey: "stats_win_streak"; valueName: "winstreak" }
                            }
                        }

                        Row {
                            id: wordTiles

                            spacing: 6
                            height: 84

                            Repeater {
                                model: 7

                                StatsWordTile {
                                    letter: "-"
                                }
                            }
                        }

                        StatsRow { labelKey: "stats_best_word_score"; valueName: "bestword" }
                        StatsRow { labelKey: "stats_average_word_score"; valueName: "averagewordscore" }
                        StatsRow { labelKey: "stats_average_game_score"; valueName: "averagegamescore" }
                        StatsRow { labelKey: "stats_top_bonuses"; valueName: "dicarosachieved" }
                        StatsRow { labelKey: "stats_top_bonus_rate"; valueName: "topBonusRate" }
                        StatsRow { labelKey: "stats_leaderboard_matches"; valueName: "leaderboardmatchesplayed" }
                        StatsRow { labelKey: "stats_leaderboard_highest_place"; valueName: "leaderboardhighestplace" }
                        StatsRow { labelKey: "stats_showdown_matches"; valueName: "showdownmatchesplayed" }
                        StatsRow { labelKey: "stats_showdowns_completed"; valueName: "showdownscompleted" }
                        StatsRow { labelKey: "stats_solo_matches"; valueName: "solomatchesplayed" }
                        StatsRow { labelKey: "stats_solo_events"; valueName: "soloeventscompleted" }
                    }
                }
            }
        }

        Item {
            id: loading

            anchors.fill: parent

            PointerArea {
                anchors.fill: parent
            }

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
            }

            Label {
                anchors.centerIn: parent
                textKey: "stats_loading"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }
        }

        Item {
            id: error

            objectName: "statsError"
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: Theme.dim
            }

            BodyLabel {
                anchors.centerIn: parent
                width: parent.width - 120
                textKey: "stats_error"
                color: Theme.onDark
            }
        }
    }
}
