/*
 * Lets a test decide when the social service answers. A graph request is logged at once and its
 * answer is chosen from the replies at that moment, but it waits in a queue until deliverPending
 * sends it to the listeners. Events passed to raise skip the queue and are dispatched immediately,
 * which suits login results and answers for arbitrary paths.
 */
#pragma once
// A stand-in social network: records its calls, answers graph requests from a script of replies
// when the test delivers them (as the real service answers later, between frames).
#include <deque>
#include <map>
#include <optional>

#include "tests/game/Dal/FakeProviders.h"

namespace fakes {

struct Social : services::SocialNetwork {
    Calls calls;
    // Calling login does not set authenticated; a test sets it or raises the login event itself,
    // while logout clears it.
    bool supportedFlag = true, facebookFlag = true, authenticated = false;
    // Reply per graph path; a path without one fails.
    std::map<std::string, services::GraphValue> replies;
    std::deque<services::SocialEvent> pending;

    bool isSupported() const override { return supportedFlag; }
    void create() override { calls.push_back("create"); }
    bool isFacebookSupported() const override { return facebookFlag; }
    void initFacebook(const std::string& id) override { calls.push_back("initFacebook " + id); }
    bool isFacebookAuthenticated() const override { return authenticated; }
    void login(const std::string& permissions) override { calls.push_back("login " + permissions); }
    void logout() override {
        calls.push_back("logout");
        authenticated = false;
    }
    void graphRequest(const std::string& path, const std::string& method,
                      const std::map<std::string, std::string>& parameters, const std::string&) override {
        std::string line = method + " " + path;
        // The map is ordered by key, so the logged line is the same on every run, such as "GET me
        // fields=id".
        for (const auto& [k, v] : parameters) line += " " + k + "=" + v;
        calls.push_back(line);
        // The lookup is exact and case-sensitive.
        auto it = replies.find(path);
        if (it != replies.end())
            pending.emplace_back(services::social_events::GraphReply, path, it->second);
        else
            pending.emplace_back(services::social_events::GraphFailed, path, services::GraphValue{},
                                 "no such path");
    }
    void presentTwitterProfile(const std::string&) override {}
    void presentFacebookPage(const std::string&) override {}
    void showAppInvite(const std::string&, const std::string&) override {}

    void raise(const char* type, std::string path = {}, services::GraphValue data = {}) {
        services::SocialEvent e(type, std::move(path), std::move(data));
        dispatchEvent(e);
    }
    void deliverPending() {
        while (!pending.empty()) {
            services::SocialEvent e = pending.front();
            // Removed before dispatch because a listener may send another request. Its answer
            // joins the back of the queue and goes out in this same loop, so a chain can advance
            // several steps in one call.
            pending.pop_front();
            dispatchEvent(e);
        }
    }
};

}  // namespace fakes
