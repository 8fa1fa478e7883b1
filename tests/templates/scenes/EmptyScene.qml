import QtQuick
import Tessal

SceneFrame { music: "music/camp" }
