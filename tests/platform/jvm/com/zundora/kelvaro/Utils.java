package com.zundora.kelvaro;

final class Utils {
    static void logEvent(String event) {
        Scenarios.calls.add("logEvent " + event);
    }
}
