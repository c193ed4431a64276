#!/usr/bin/python3
"""A loopback SMTP server for the mail tests.

usage: smtp_test_server.py OUT_DIR MODE CERT_NAME
  MODE: plain (no TLS offered), starttls (TLS required before AUTH and MAIL), implicit (TLS
  from the first byte).  CERT_NAME: the name the generated certificate is issued to (an IP
  address or a host name); the certificate, its own authority, is written to OUT_DIR/ca.pem.

Every AUTH attempt appends "AUTH <user>" to OUT_DIR/events; every accepted message is
written decoded into OUT_DIR/<n>/: from, to, subject, body, body-type, and attachment-<i>
with attachment-<i>.name.  Prints "PORT <n>" once listening and runs until stdin closes, or
"ERROR <sentence>" when something it needs is missing.
"""
import email
import email.policy
import ipaddress
import os
import shutil
import socket
import ssl
import subprocess
import sys


def fail(sentence):
    print("ERROR " + sentence, flush=True)
    sys.exit(1)


try:
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult
except ImportError:
    fail("The python3 module aiosmtpd is missing: run scripts/install-deps (Debian package python3-aiosmtpd).")

ACCOUNT = ("sender-account", "s3cret-pass")


def make_certificate(out_dir, name):
    if shutil.which("openssl") is None:
        fail("The program openssl is missing: run scripts/install-deps (Debian package openssl).")
    try:
        ipaddress.ip_address(name)
        alt = "IP:" + name
    except ValueError:
        alt = "DNS:" + name
    key, cert = os.path.join(out_dir, "key.pem"), os.path.join(out_dir, "ca.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                    "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj",
                    "/CN=" + name, "-addext", "subjectAltName=" + alt, "-keyout", key,
                    "-out", cert], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


def write(path, data):
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


class Recorder:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.count = 0

    def note(self, line):
        with open(os.path.join(self.out_dir, "events"), "a", encoding="utf-8") as f:
            f.write(line + "\n")

    def authenticate(self, server, session, envelope, mechanism, auth_data):
        user = auth_data.login.decode("utf-8", "replace")
        self.note("AUTH " + user)
        ok = (auth_data.login, auth_data.password) == tuple(s.encode() for s in ACCOUNT)
        return AuthResult(success=ok)

    async def handle_DATA(self, server, session, envelope):
        folder = os.path.join(self.out_dir, str(self.count))
        os.makedirs(folder)
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        write(os.path.join(folder, "from"), message["From"])
        write(os.path.join(folder, "to"), message["To"])
        write(os.path.join(folder, "subject"), message["Subject"])
        body = message.get_body(preferencelist=("plain", "html"))
        write(os.path.join(folder, "body"), body.get_content())
        write(os.path.join(folder, "body-type"), body.get_content_type() + ";" + body.get_content_charset())
        for i, part in enumerate(message.iter_attachments()):
            write(os.path.join(folder, "attachment-%d" % i), part.get_payload(decode=True))
            write(os.path.join(folder, "attachment-%d.name" % i), part.get_filename() or "")
        write(os.path.join(folder, "done"), "")
        self.count += 1
        self.note("MAIL")
        return "250 OK"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    out_dir, mode, cert_name = sys.argv[1:4]
    recorder = Recorder(out_dir)
    context = make_certificate(out_dir, cert_name)
    options = dict(authenticator=recorder.authenticate, auth_require_tls=False)
    if mode == "starttls":
        options.update(tls_context=context, require_starttls=True)
    elif mode == "implicit":
        options.update(ssl_context=context)
    port = free_port()
    controller = Controller(recorder, hostname="127.0.0.1", port=port, **options)
    controller.start()
    print("PORT %d" % port, flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
