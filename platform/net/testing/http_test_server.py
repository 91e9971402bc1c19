#!/usr/bin/env python3
"""A local HTTP and HTTPS server for the tests that fetch over the network.

Usage: http_test_server.py OPENSSL [FOLDER]
Makes a throw-away certificate for 127.0.0.1 with `OPENSSL req`, serves http and https on free
ports of 127.0.0.1 (the files of FOLDER, when given, under /files/), and prints one line: "http=PORT https=PORT refused=PORT ca=CERTIFICATE", where
nothing listens on the refused port. Serves until its standard input closes, then removes the
certificate and ends.
"""

import http.server
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

ACCEPT = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"
USER_AGENT = "Mozilla/3.0 (compatible; Indy Library)"
HEADERS_NEVER_SENT = ("Range", "Authorization", "Proxy-Authorization", "Proxy-Connection")

stopping = threading.Event()
ports = {}
served_folder = None


def certificate_make(openssl, folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run([openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt",
                    "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def refused_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=(), sized=True):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if sized:
            self.send_header("Content-Length", str(len(body)))
        else:
            # Without a length the body ends where the connection does.
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        if self.drip_ms == 0:
            self.wfile.write(body)
            return
        try:
            for offset in range(len(body)):
                if stopping.wait(self.drip_ms / 1000):
                    return
                self.wfile.write(body[offset:offset + 1])
                self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            # The client gave up on the slow answer.
            self.close_connection = True

    def redirect(self, location, headers=()):
        self.answer(302, b"moved", [("Location", location), *headers])

    def headers_problem(self):
        if self.request_version != "HTTP/1.1":
            return "request version " + self.request_version
        if self.headers.get_all("Accept") != [ACCEPT]:
            return "Accept %r" % self.headers.get_all("Accept")
        if self.headers.get_all("User-Agent") != [USER_AGENT]:
            return "User-Agent %r" % self.headers.get_all("User-Agent")
        sent = [name for name in HEADERS_NEVER_SENT if name in self.headers]
        return "sent " + ", ".join(sent) if sent else None

    def file_answer(self, relative):
        # Only files inside the folder: no way out of it by "..".
        root = os.path.realpath(served_folder or "")
        name = os.path.realpath(os.path.join(root, urllib.parse.unquote(relative)))
        if served_folder is None or not name.startswith(root + os.sep) or not os.path.isfile(name):
            self.answer(404, b"no such file")
            return
        with open(name, "rb") as served:
            self.answer(200, served.read())

    def do_GET(self):
        path = self.path
        self.drip_ms = 0
        if path.startswith("/drip/"):
            # "/drip/MS/rest": the answer to "/rest", its body a byte every MS milliseconds.
            delay, _, path = path[len("/drip/"):].partition("/")
            self.drip_ms = int(delay)
            path = "/" + path
        if path.startswith("/slow/"):
            # "/slow/MS/rest": the answer to "/rest", after MS milliseconds.
            delay, _, path = path[len("/slow/"):].partition("/")
            stopping.wait(int(delay) / 1000)
            path = "/" + path
        rest = path.split("/", 2)[2] if path.count("/") >= 2 else ""
        if path.startswith("/files/"):
            self.file_answer(rest)
        elif path == "/ok":
            self.answer(200, b"hello")
        elif path.startswith("/status/"):
            self.answer(int(rest), b"<html>an error page</html>")
        elif path == "/empty":
            self.answer(200)
        elif path == "/nul":
            self.answer(200, b"ab\0cd")
        elif path.startswith("/bytes?"):
            # The body given as hex digits, with the charset declared when one is given.
            query = urllib.parse.parse_qs(path.split("?", 1)[1])
            charset = query.get("charset", [None])[0]
            headers = [("Content-Type", "text/plain; charset=" + charset)] if charset else []
            self.answer(200, bytes.fromhex(query.get("hex", [""])[0]), headers)
        elif path.startswith("/hex-digits/"):
            self.answer(200, (b"0123456789ABCDEF" * (int(rest) // 16 + 1))[:int(rest)])
        elif path.startswith("/sized/"):
            self.answer(200, b"x" * int(rest))
        elif path.startswith("/unsized/"):
            self.answer(200, b"x" * int(rest), sized=False)
        elif path == "/cut-short":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"x" * 10)
            self.close_connection = True
        elif path.startswith("/chain/") or path.startswith("/slow-chain/"):
            kind, left = path.split("/")[1], int(rest)
            if kind == "slow-chain":
                time.sleep(0.4)
            if left == 0:
                self.answer(200, b"end of chain")
            else:
                self.redirect("/%s/%d" % (kind, left - 1))
        elif path.startswith("/to-http/"):
            self.redirect("http://127.0.0.1:%d/%s" % (ports["http"], rest))
        elif path.startswith("/to-https/"):
            self.redirect("https://127.0.0.1:%d/%s" % (ports["https"], rest))
        elif path == "/to-file":
            self.redirect("file:///etc/hostname")
        elif path == "/silent":
            stopping.wait(60)
        elif path == "/cookie/set":
            self.answer(200, b"set", [("Set-Cookie", "session=abc; Path=/")])
        elif path.startswith("/cookie/set-then/"):
            self.redirect("/" + path.split("/", 3)[3], [("Set-Cookie", "session=abc; Path=/")])
        elif path == "/cookie/check":
            if "session=abc" in (self.headers.get("Cookie") or ""):
                self.answer(200, b"cookie back")
            else:
                self.answer(403, b"no cookie")
        elif path == "/headers":
            problem = self.headers_problem()
            if problem:
                print("http_test_server: unexpected request headers: " + problem, file=sys.stderr)
                self.answer(400, problem.encode())
            else:
                self.answer(200, b"headers as expected")
        else:
            self.answer(404, b"unknown path")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    # A client that refuses the certificate or gives up ends its connection: not worth a trace.
    def handle_error(self, request, client_address):
        print("http_test_server: %s" % sys.exc_info()[1], file=sys.stderr)


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def main():
    global served_folder
    served_folder = sys.argv[2] if len(sys.argv) > 2 else None
    folder = tempfile.mkdtemp(prefix="http-test-server-")
    try:
        cert, key = certificate_make(sys.argv[1], folder)
        plain = Server(("127.0.0.1", 0), Handler)
        secure = Server(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        # The handshake runs on the connection's own thread, so a stalled client blocks no other.
        secure.socket = context.wrap_socket(secure.socket, server_side=True,
                                            do_handshake_on_connect=False)
        ports["http"] = serve(plain)
        ports["https"] = serve(secure)
        print("http=%d https=%d refused=%d ca=%s" % (ports["http"], ports["https"],
                                                   refused_port(), cert), flush=True)
        sys.stdin.read()
        stopping.set()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.stdout.flush()
    os._exit(0)


if __name__ == "__main__":
    main()
