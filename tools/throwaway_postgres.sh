#!/usr/bin/env bash
# A PostgreSQL server for tests and benchmarks, on loopback only, in a folder of its own.
#
#   tools/throwaway_postgres.sh start FOLDER [--durable]   prints the server's URL
#   tools/throwaway_postgres.sh stop FOLDER                stops it and removes FOLDER
#
# Without --durable it skips flushing to disk, which is all that tests need. It trusts whoever connects over loopback,
# so keep it to tests. Run as root, it runs as the user postgres (or nobody), since PostgreSQL refuses root.
set -euo pipefail

command=${1:?start or stop}
folder=${2:?folder}
bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin -type d 2>/dev/null | sort -V | tail -n 1)
if [[ -z $bin ]]; then
    echo "PostgreSQL is not installed (tools/install.sh installs it)" >&2
    exit 1
fi

as_owner=()
if ((EUID == 0)); then
    owner=postgres
    id -u "$owner" >/dev/null 2>&1 || owner=nobody
    as_owner=(setpriv --reuid="$owner" --regid="$(id -g "$owner")" --clear-groups --)
fi

case $command in
start)
    mkdir -p "$folder"
    folder=$(cd "$folder" && pwd)
    data=$folder/data
    if ((${#as_owner[@]})); then
        chown "$owner" "$folder"
        # A folder that the server's user cannot reach gives way to one of the system's temporary folders.
        if ! "${as_owner[@]}" test -w "$folder"; then
            data=$(mktemp -d /tmp/tessal-postgres.XXXXXX)
            chown "$owner" "$data"
        fi
    fi
    echo "$data" >"$folder/data-path"
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    "${as_owner[@]}" "$bin/initdb" --pgdata="$data" --username=tessal --auth=trust --encoding=UTF8 \
        --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 || {
        cat "$folder/initdb.log" >&2
        exit 1
    }
    settings=(-c listen_addresses=127.0.0.1 -c port="$port" -c unix_socket_directories="$data"
        -c max_connections=400 -c shared_buffers=128MB)
    [[ ${3:-} == --durable ]] || settings+=(-c fsync=off -c synchronous_commit=off -c full_page_writes=off)
    "${as_owner[@]}" "$bin/pg_ctl" start --pgdata="$data" --log="$data/server.log" --wait --silent \
        -o "${settings[*]}" >&2 || {
        cat "$data/server.log" >&2
        exit 1
    }
    echo "postgresql://tessal@127.0.0.1:$port/postgres"
    ;;
stop)
    if [[ -f $folder/data-path ]]; then
        data=$(cat "$folder/data-path")
        "${as_owner[@]}" "$bin/pg_ctl" stop --pgdata="$data" --mode=immediate --silent >/dev/null 2>&1 || true
        rm -rf "$data"
    fi
    rm -rf "$folder"
    ;;
*)
    echo "start or stop" >&2
    exit 2
    ;;
esac
